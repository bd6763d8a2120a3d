#include "minigames/bug_therapy/BugTherapyMinigameManager.h"

#include "core/config/GameConfig.h"
#include "minigames/bug_therapy/BugTherapyLevelManager.h"
#include "platform/engine/StaticReset.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

engine::Weak<BugTherapyMinigameManager> BugTherapyMinigameManager::Instance;

namespace {
[[maybe_unused]] const int resetRegistered =
    engine::StaticReset::Register([] { BugTherapyMinigameManager::ResetStatics(); });
}

void BugTherapyMinigameManager::ResetStatics() { Instance.Reset(); }

void BugTherapyMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
  Instance = this;
  if (BugTherapyLevelManager* levels = _levelManager.Get()) levels->Install(minigameLevelIndex);
  if (engine::GameObject* bar = _barParent.Get())
    bar->SetActive(MiniGameSystem::GameData::GameConfig::InGameUiEnabled());
}

void BugTherapyMinigameManager::CompleteStage() { StageCompleted(true); }

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
