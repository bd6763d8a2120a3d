/*
 * Picks one level from the scene's list, shows only that one and starts it once the minigame is
 * active. The level calls Finish when its last stage is done.
 */
#include "minigames/bear_trap/BearTrapMinigameManager.h"

#include <cstddef>

#include "core/feedback/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGames::BearTrap_Minigame::BearTrapScripts {

using MiniGameSystem::Managers::VibrationManager;

void BearTrapMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
  StoreInstance(this);
  // An empty list would make the modulo below divide by zero.
  if (_levels.empty()) {
    engine::Debug::LogError("BearTrapMinigameManager: the scene has no levels; the game cannot start");
    return;
  }
  const auto count = static_cast<int>(_levels.size());
  // Wraps an index of either sign into the list: with 3 levels, 7 becomes 1, and -1 becomes -1 + 3
  // = 2.
  const auto index = static_cast<std::size_t>(((minigameLevelIndex % count) + count) % count);
  _currentLevel = _levels[index];
  for (std::size_t i = 0; i < _levels.size(); ++i)
    if (BearTrapLevelManager* level = _levels[i].Get()) level->gameObject().SetActive(i == index);
}

void BearTrapMinigameManager::OnJustAfterMiniGameActivated() {
  if (BearTrapLevelManager* level = _currentLevel.Get()) level->Init();
}

void BearTrapMinigameManager::Finish() {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  FinishMiniGame(true, FinishDelay);
}

}  // namespace MiniGames::BearTrap_Minigame::BearTrapScripts
