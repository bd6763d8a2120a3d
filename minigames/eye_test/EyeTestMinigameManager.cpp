/*
 * Picks the level set-up for the requested variant before the game activates, gives it the input
 * handler once the game is active, and ends the game as a win when Finish is called.
 */
#include "minigames/eye_test/EyeTestMinigameManager.h"

#include "core/feedback/VibrationManager.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/LevelChoice.h"
#include "minigames/eye_test/EyeTestLevelManager.h"

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

using MiniGameSystem::Managers::VibrationManager;

void EyeTestMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
  StoreInstance(this);
  _currentLevel = Common::ShowLevelAt(_levels, minigameLevelIndex, "EyeTestMinigameManager");
}

void EyeTestMinigameManager::OnJustAfterMiniGameActivated() {
  EyeTestLevelManager* level = _currentLevel.Get();
  GenericInputHandler* input = _inputHandler.Get();
  // Both are weak references and may be empty; the level starts when both are there, since Init
  // takes the handler by reference.
  if (level && input) level->Init(*input);
}

void EyeTestMinigameManager::Finish() {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  FinishMiniGame(true, FinishDelay);
}

void EyeTestMinigameManager::ReportWiring(Common::WiringReport& report) {
  KitMiniGameManager::ReportWiring(report);
  report.Need("_inputHandler", static_cast<bool>(_inputHandler));
  report.NeedAll("_levels", _levels);
}

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
