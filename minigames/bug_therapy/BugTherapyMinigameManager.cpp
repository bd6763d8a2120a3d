#include "minigames/bug_therapy/BugTherapyMinigameManager.h"

#include "core/config/GameConfig.h"
#include "minigames/bug_therapy/BugTherapyLevelManager.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

void BugTherapyMinigameManager::OnLevel(int minigameLevelIndex) {
  if (BugTherapyLevelManager* levels = _levelManager.Get()) levels->Install(minigameLevelIndex);
  if (engine::GameObject* bar = _barParent.Get())
    bar->SetActive(MiniGameSystem::GameData::GameConfig::InGameUiEnabled());
}

void BugTherapyMinigameManager::CompleteStage() { StageCompleted(true); }

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
