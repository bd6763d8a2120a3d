#pragma once
// Syringe's classes of the stage chain: the shared chain with the game's rules
// (a stage report after each stage but the last, no camera triggers, the
// Success haptic in the finish as well), and the one touch input all four
// stages listen to.
#include "minigames/common/SingleFingerInput.h"
#include "minigames/stage_based/StageBase.h"
#include "minigames/stage_based/StageChainRules.h"
#include "minigames/stage_based/StageGameplay.h"
#include "minigames/stage_based/StageLevel.h"
#include "minigames/stage_based/StageMinigameManager.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace MiniGames::Syringe {

inline constexpr StageBased::StageChainRules SyringeChainRules{
    .gameType = MiniGameSystem::GameData::MiniGameTypes::Syringe,
    .afterStage = StageBased::StageReport::StageOnly,
    .cameraStageTrigger = false,
    .successHapticInFinishLevel = true,
    .finishDelay = 0.5f,
    .hasFailScreen = true,
};

class Syringe_MinigameManager : public StageBased::StageManagerOf<Syringe_MinigameManager> {
 public:
  Syringe_MinigameManager() : StageManagerOf(SyringeChainRules) {}
};

class Syringe_Gameplay : public StageBased::StageGameplay {
 public:
  Syringe_Gameplay() : StageGameplay(SyringeChainRules) {}
};

class Syringe_Level : public StageBased::StageLevelOf<Syringe_MinigameManager> {
 public:
  Syringe_Level() : StageLevelOf(SyringeChainRules) {}
};

// Form 2: stages end through CompleteStage.
class Syringe_StageBase : public StageBased::StageBase {};

// One finger: its select and release, and its drags as (delta x, delta y, 0).
class Syringe_Input : public Common::SingleFingerInput {
 public:
  engine::Event<engine::Vector3> OnDrag;

 protected:
  void OnObjectDragged(engine::PointerEventData& data) override;
};

}  // namespace MiniGames::Syringe
