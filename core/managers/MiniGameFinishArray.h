#pragma once
// What a finished mini-game leaves for the end of the level: passed from the
// mini-game host's MiniGameFinished through LevelSessionCompleted to the
// level-complete popup.
#include "core/config/FeedbackType.h"
#include "core/gamedata/AttributeLevels.h"

namespace MiniGameSystem::Managers {

struct MiniGameFinishArray {
  bool IsSuccessful = false;
  bool Reserved = false;  // always false; the popup reads the other four
  MiniGameSystem::UI::Popups::AttributeLevels AttributeLevels{0, 0, 0, 0, 0, 0};
  int EndGameScore = 0;
  GameData::FeedbackTypes GainScoreFeedbackTypes;
};

}  // namespace MiniGameSystem::Managers
