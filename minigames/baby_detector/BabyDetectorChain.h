#pragma once
// BabyDetector's classes of the stage chain: the shared chain with the game's
// rules (a stage report after each stage, camera triggers "Stage2" and "Stage3",
// a 1.5-s finish), the rewarded scan device, and the game's floating joystick.
#include <vector>

#include "minigames/stage_based/FloatingJoystick.h"
#include "minigames/stage_based/StageBase.h"
#include "minigames/stage_based/StageChainRules.h"
#include "minigames/stage_based/StageGameplay.h"
#include "minigames/stage_based/StageLevel.h"
#include "minigames/stage_based/StageMinigameManager.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::BabyDetector {

inline constexpr StageBased::StageChainRules BabyDetectorChainRules{
    .gameType = MiniGameSystem::GameData::MiniGameTypes::BabyDetector,
    .afterStage = StageBased::StageReport::StageOnly,
    .cameraStageTrigger = true,
    .successHapticInFinishLevel = false,
    .finishDelay = 1.5f,
    .hasFailScreen = true,
};

class BabyDetector_MinigameManager : public StageBased::StageManagerOf<BabyDetector_MinigameManager> {
 public:
  // Entry 0 is the standard object, entry 1 its rewarded variant.
  std::vector<engine::Weak<engine::GameObject>> _rewardedObjects;

  BabyDetector_MinigameManager() : StageManagerOf(BabyDetectorChainRules) {}
  void FinishGame() { StageMinigameManager::FinishGame(true); }

 protected:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;
};

class BabyDetector_Gameplay : public StageBased::StageGameplay {
 public:
  BabyDetector_Gameplay() : StageGameplay(BabyDetectorChainRules) {}
  // The game only ever finishes with success.
  void FinishLevel() { StageGameplay::FinishLevel(true); }
};

class BabyDetector_Level : public StageBased::StageLevelOf<BabyDetector_MinigameManager> {
 public:
  BabyDetector_Level() : StageLevelOf(BabyDetectorChainRules) {}
};

// Form 1 with the completion event named StagedCompleted; every stage supplies its
// own EndStage, and the initially closed objects stay after their stage.
class BabyDetector_StageBase : public StageBased::StageBase {
 public:
  engine::Event<>& StagedCompleted = StageCompleted;
  void EndStage() override = 0;
};

// The joystick of the gel hand and the probe.
class BabyDetector_SpreadInput : public StageBased::FloatingJoystick {};

}  // namespace MiniGames::BabyDetector
