/*
 * Picks one patient set-up, switches its object on, and hands its bug to the gameplay flow and the
 * spray, and its wound mesh to the wound behaviour.
 */
#include "minigames/bug_therapy/BugTherapyLevelManager.h"

#include "minigames/bug_therapy/BugBehaviour.h"
#include "minigames/bug_therapy/BugSprayController.h"
#include "minigames/bug_therapy/BugTherapyGameplayManager.h"
#include "minigames/bug_therapy/WoundBehaviour.h"
#include "platform/engine/Log.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

int BugTherapyLevelManager::Install(int levelIndex) {
  const int count = static_cast<int>(_levelData.size());
  // An empty table has to stop here: the % count below would divide by zero.
  if (count == 0) {
    engine::Debug::LogError("BugTherapyLevelManager: no level data, nothing to install");
    return -1;
  }
  int index = levelIndex;
  if (index < 0 || index >= count) {
    // In C++ % keeps the sign of the left side, so count is added before the second %. With 3
    // levels, 4 gives 1, and -1 gives (-1 + 3) % 3 = 2.
    index = ((levelIndex % count) + count) % count;
    engine::Debug::LogWarningFormat(
        "BugTherapyLevelManager: mini-game level index {} is outside the {} levels, installing level {}", levelIndex,
        count, index);
  }
  const LevelData& level = _levelData[static_cast<std::size_t>(index)];
  if (engine::GameObject* levelObject = level.LevelObject.Get()) levelObject->SetActive(true);
  BugBehaviour* bug = level.BugBehaviour.Get();
  if (BugTherapyGameplayManager* gameplay = _gameplayManager.Get()) gameplay->OnInstall(bug);
  if (BugSprayController* spray = _sprayController.Get()) spray->OnInstall(bug);
  if (WoundBehaviour* wound = _woundBehaviour.Get()) wound->OnInstall(level.Wound.Get());
  _installedLevel = index;
  return index;
}

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
