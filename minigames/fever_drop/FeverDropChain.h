#pragma once
// FeverDrop's classes of the stage chain: the shared chain with the game's
// rules (stage report then 50 money, camera triggers "Stage2" and "Stage3", a
// 0.5-s finish), and the game's two floating joysticks.
#include "minigames/stage_based/FloatingJoystick.h"
#include "minigames/stage_based/StageBase.h"
#include "minigames/stage_based/StageChainRules.h"
#include "minigames/stage_based/StageGameplay.h"
#include "minigames/stage_based/StageLevel.h"
#include "minigames/stage_based/StageMinigameManager.h"

namespace MiniGames::FeverDrop {

inline constexpr StageBased::StageChainRules FeverDropChainRules{
    .gameType = MiniGameSystem::GameData::MiniGameTypes::FeverDrop,
    .afterStage = StageBased::StageReport::StageThenScore,
    .cameraStageTrigger = true,
    .successHapticInFinishLevel = false,
    .finishDelay = 0.5f,
    .hasFailScreen = true,
};

class FeverDrop_MinigameManager : public StageBased::StageManagerOf<FeverDrop_MinigameManager> {
 public:
  FeverDrop_MinigameManager() : StageManagerOf(FeverDropChainRules) {}
};

class FeverDrop_Gameplay : public StageBased::StageGameplay {
 public:
  FeverDrop_Gameplay() : StageGameplay(FeverDropChainRules) {}
};

class FeverDrop_Level : public StageBased::StageLevelOf<FeverDrop_MinigameManager> {
 public:
  FeverDrop_Level() : StageLevelOf(FeverDropChainRules) {}
};

// Form 1: each stage raises StageCompleted itself.
class FeverDrop_StageBase : public StageBased::StageBase {};

// The cold bag's joystick.
class FeverDrop_BagInput : public StageBased::FloatingJoystick {};

// The thermometer's joystick.
class Measure_InputManager : public StageBased::FloatingJoystick {};

}  // namespace MiniGames::FeverDrop
