#pragma once
// What differs between the games of the stage chain, as data: each game's named
// classes hand their game's rules to the one shared implementation.
#include "core/config/MiniGameTypes.h"

namespace MiniGames::StageBased {

// What the level reports to the manager after a stage that is not the last.
enum class StageReport {
  StageThenScore,  // StageCompleted(true), then GainScore
  ScoreThenStage,  // GainScore, then StageCompleted(true)
  StageOnly,       // StageCompleted(true)
  Nothing,         // a stage of the game reports by itself
};

struct StageChainRules {
  MiniGameSystem::GameData::MiniGameTypes gameType;
  StageReport afterStage = StageReport::StageOnly;
  // Money of a stage report that carries a score.
  int stageScore = 50;
  // The camera animator's "Stage{n}" fires when stage n starts next.
  bool cameraStageTrigger = false;
  // The picker plays the Success haptic before it raises the finish.
  bool successHapticInFinishLevel = false;
  // Seconds from a won finish to the closing sequence (unscaled, the host's delay).
  float finishDelay = 0.5f;
  bool hasFailScreen = true;
};

}  // namespace MiniGames::StageBased
