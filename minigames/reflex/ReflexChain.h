#pragma once
// Reflex's classes of the stage chain: the shared chain with the game's rules
// (the eye stage reports by itself, camera triggers "Stage2" and "Stage3", no
// Success haptic), a level whose end is the camera's exit and the patient's
// face before the finish, and the one floating joystick every stage listens to.
#include "minigames/stage_based/FloatingJoystick.h"
#include "minigames/stage_based/StageBase.h"
#include "minigames/stage_based/StageChainRules.h"
#include "minigames/stage_based/StageGameplay.h"
#include "minigames/stage_based/StageLevel.h"
#include "minigames/stage_based/StageMinigameManager.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
}

namespace MiniGames::Reflex {

inline constexpr StageBased::StageChainRules ReflexChainRules{
    .gameType = MiniGameSystem::GameData::MiniGameTypes::Reflex,
    .afterStage = StageBased::StageReport::Nothing,
    .cameraStageTrigger = true,
    .successHapticInFinishLevel = false,
    .finishDelay = 0.5f,
    .hasFailScreen = true,
};

class Reflex_MinigameManager : public StageBased::StageManagerOf<Reflex_MinigameManager> {
 public:
  Reflex_MinigameManager() : StageManagerOf(ReflexChainRules) {}
};

class Reflex_Gameplay : public StageBased::StageGameplay {
 public:
  Reflex_Gameplay() : StageGameplay(ReflexChainRules) {}
};

struct Reflex_LevelSettings {
  float exitDelay = 2.0f;  // from the camera's exit to the finish
};

class Reflex_Level : public StageBased::StageLevelOf<Reflex_MinigameManager>, public Reflex_LevelSettings {
 public:
  engine::Weak<engine::Animator> _girlFace;  // disabled until the end

  Reflex_Level() : StageLevelOf(ReflexChainRules) {}

  bool ExitScheduled() const { return _exitScheduled; }
  void ReportWiring(Common::WiringReport& report) override;

 protected:
  // The camera leaves and her face comes alive; the finish follows the exit delay.
  void OnLastStageEnded() override;

 private:
  bool _exitScheduled = false;
};

// Form 2: stages end through CompleteStage.
class Reflex_StageBase : public StageBased::StageBase {};

// The penlight's joystick; the hammers take its finger-down as their tap.
class Reflex_Input : public StageBased::FloatingJoystick {};

}  // namespace MiniGames::Reflex
