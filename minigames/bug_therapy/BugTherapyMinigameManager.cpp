/*
 * Prepares a level by passing its index to the level manager and matching the bar to the interface
 * setting, and reports which references the scene must have wired.
 */
#include "minigames/bug_therapy/BugTherapyMinigameManager.h"

#include "core/config/GameConfig.h"
#include "minigames/bug_therapy/BugTherapyLevelManager.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

void BugTherapyMinigameManager::OnLevel(int minigameLevelIndex) {
  // The index goes on as given: Install wraps one outside the table, and its result is not needed
  // here.
  if (BugTherapyLevelManager* levels = _levelManager.Get()) levels->Install(minigameLevelIndex);
  if (engine::GameObject* bar = _barParent.Get())
    bar->SetActive(MiniGameSystem::GameData::GameConfig::InGameUiEnabled());
}

void BugTherapyMinigameManager::ReportWiring(Common::WiringReport& report) {
  GameplayManagerStyle::ReportWiring(report);
  report.Need("MiniGameCanvas", MiniGameCanvas() != nullptr);
  report.Need("_levelManager", static_cast<bool>(_levelManager));
  report.Need("_barParent", static_cast<bool>(_barParent));
}

void BugTherapyMinigameManager::CompleteStage() { StageCompleted(true); }

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
