#pragma once
// PlasterPuzzle's classes of the stage chain: the shared manager and picker
// with the game's rules (no stages, no static Instance), a picker that plays
// its win animators before the finish, and the level that runs the bandages
// and then the T-shirt.
#include <vector>

#include "minigames/stage_based/PickedLevel.h"
#include "minigames/stage_based/StageChainRules.h"
#include "minigames/stage_based/StageGameplay.h"
#include "minigames/stage_based/StageMinigameManager.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
}

namespace MiniGames::PlasterPuzzle {

class PlasterPuzzle_GameController;
class PlasterPuzzle_TshirtStage;

inline constexpr StageBased::StageChainRules PlasterPuzzleChainRules{
    .gameType = MiniGameSystem::GameData::MiniGameTypes::PlasterPuzzle,
    .afterStage = StageBased::StageReport::Nothing,
    .cameraStageTrigger = false,
    // Its own finish plays the haptic, after the win animation.
    .successHapticInFinishLevel = false,
    .finishDelay = 0.5f,
    .hasFailScreen = true,
};

class PlasterPuzzle_MinigameManager : public StageBased::StageMinigameManager {
 public:
  PlasterPuzzle_MinigameManager() : StageMinigameManager(PlasterPuzzleChainRules) {}

 protected:
  void StoreInstance() override {}  // the game keeps no static Instance
};

struct PlasterPuzzle_GameplaySettings {
  float winSeconds = 2.0f;  // from "Win" to the finish (game time)
};

class PlasterPuzzle_Gameplay : public StageBased::StageGameplay, public PlasterPuzzle_GameplaySettings {
 public:
  std::vector<engine::Weak<engine::Animator>> _winAnimators;

  PlasterPuzzle_Gameplay() : StageGameplay(PlasterPuzzleChainRules) {}
  void ReportWiring(Common::WiringReport& report) override;

 protected:
  // "Win" on every win animator; the Success haptic and the finish come once the animation has played.
  void OnLevelFinished(bool isSuccess) override;
};

class PlasterPuzzle_Level : public StageBased::PickedLevel, public Common::WiredComponent {
 public:
  engine::Weak<PlasterPuzzle_GameController> _controller;
  engine::Weak<PlasterPuzzle_TshirtStage> _tshirtStage;
  engine::Weak<PlasterPuzzle_Gameplay> _gamePlay;

  void InitLevel(StageBased::StageGameplay& gameplay) override;
  // Every bandage is off: the T-shirt stage starts.
  void FinishStage();
  // Dressed: the level is won.
  void FinishLevel();

  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::PlasterPuzzle
