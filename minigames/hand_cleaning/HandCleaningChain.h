#pragma once
// HandCleaning's classes of the stage chain: the shared chain with the game's
// rules (50 money then a stage report, no camera triggers, the Success haptic
// in the finish as well, no fail screen), and the game's two floating
// joysticks.
#include "minigames/stage_based/FloatingJoystick.h"
#include "minigames/stage_based/StageBase.h"
#include "minigames/stage_based/StageChainRules.h"
#include "minigames/stage_based/StageGameplay.h"
#include "minigames/stage_based/StageLevel.h"
#include "minigames/stage_based/StageMinigameManager.h"

namespace MiniGames::HandCleaning {

inline constexpr StageBased::StageChainRules HandCleaningChainRules{
    .gameType = MiniGameSystem::GameData::MiniGameTypes::HandWash,
    .afterStage = StageBased::StageReport::ScoreThenStage,
    .cameraStageTrigger = false,
    .successHapticInFinishLevel = true,
    .finishDelay = 0.5f,
    .hasFailScreen = false,
};

class HandCleaning_MinigameManager : public StageBased::StageManagerOf<HandCleaning_MinigameManager> {
 public:
  HandCleaning_MinigameManager() : StageManagerOf(HandCleaningChainRules) {}
};

class HandCleaning_Gameplay : public StageBased::StageGameplay {
 public:
  HandCleaning_Gameplay() : StageGameplay(HandCleaningChainRules) {}
};

class HandCleaning_Level : public StageBased::StageLevelOf<HandCleaning_MinigameManager> {
 public:
  HandCleaning_Level() : StageLevelOf(HandCleaningChainRules) {}
};

// Form 2: stages end through CompleteStage.
class HandCleaning_StageBase : public StageBased::StageBase {};

// The soap hand's joystick (also the glove bar's tap): a smaller radius, and the
// knob returns to the centre on release.
class HandCleaning_JoystickInput : public StageBased::FloatingJoystick {
 public:
  HandCleaning_JoystickInput() : FloatingJoystick({.radiusOfScreenWidth = 1.0f / 4.5f, .recentreOnRelease = true}) {}
};

// The joystick that moves the hands under the water.
class HandCleaning_JoystickInputWater : public StageBased::FloatingJoystick {};

}  // namespace MiniGames::HandCleaning
