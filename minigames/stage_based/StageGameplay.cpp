/*
 * Maps a level index to a list entry, starts that level with itself as the argument, and passes
 * the level's result on through FinishGameplay. An empty list or a dead entry is logged and
 * nothing starts.
 */
#include "minigames/stage_based/StageGameplay.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/stage_based/PickedLevel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGames::StageBased {

using MiniGameSystem::Managers::VibrationManager;

int StageGameplay::LevelPosition(int index, int count) {
  if (count <= 0) return -1;
  // With 3 levels, index 5 gives 5 & 3 = 1 and is used as is; index 3 gives 3, which is out of
  // range, so 3 % 3 = 0.
  const int picked = index & count;
  if (picked >= 0 && picked < count) return picked;
  // The AND lands on `count` itself for many indexes; those wrap instead of reading past the list.
  const int wrapped = index % count;
  return wrapped < 0 ? wrapped + count : wrapped;
}

void StageGameplay::InitGameplay(int index) {
  const int count = static_cast<int>(_levelsList.size());
  const int position = LevelPosition(index, count);
  PickedLevel* level = position >= 0 ? _levelsList[static_cast<std::size_t>(position)].Get() : nullptr;
  if (!level) {
    engine::Debug::LogErrorFormat("{}: no level for index {} in a list of {}", gameObject().name(), index, count);
    return;
  }
  _currentLevel = level;
  level->InitLevel(*this);
}

void StageGameplay::FinishLevel(bool isSuccess) {
  if (_levelFinished) return;
  // Set before the event is raised, so a listener that calls FinishLevel again returns at once.
  _levelFinished = true;
  OnLevelFinished(isSuccess);
}

void StageGameplay::OnLevelFinished(bool isSuccess) {
  if (_rules.successHapticInFinishLevel) VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  FinishGameplay.Raise(isSuccess);
}

}  // namespace MiniGames::StageBased
