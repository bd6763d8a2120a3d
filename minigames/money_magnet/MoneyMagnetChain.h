#pragma once
// MoneyMagnet's classes of the stage chain: the shared manager and picker with
// the game's rules (no stages, no static instance, the Success haptic in the
// finish on either outcome, a lost finish opens the second chance), the level
// that replaces the stages by the magnet, and the one-finger input.
#include "minigames/common/SingleFingerInput.h"
#include "minigames/common/Wiring.h"
#include "minigames/stage_based/PickedLevel.h"
#include "minigames/stage_based/StageChainRules.h"
#include "minigames/stage_based/StageGameplay.h"
#include "minigames/stage_based/StageMinigameManager.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
}

namespace MiniGames::MoneyMagnet {

class MoneyMagnet_MagnetController;

inline constexpr StageBased::StageChainRules MoneyMagnetChainRules{
    .gameType = MiniGameSystem::GameData::MiniGameTypes::MagnetCoin,
    .afterStage = StageBased::StageReport::Nothing,
    .cameraStageTrigger = false,
    .successHapticInFinishLevel = true,
    .finishDelay = 0.5f,
    .hasFailScreen = true,
};

class MoneyMagnet_MinigameManager : public StageBased::StageMinigameManager {
 public:
  MoneyMagnet_MinigameManager() : StageMinigameManager(MoneyMagnetChainRules) {}

 protected:
  // The game keeps no static instance: nothing reports through one.
  void StoreInstance() override {}
};

class MoneyMagnet_Gameplay : public StageBased::StageGameplay {
 public:
  MoneyMagnet_Gameplay() : StageGameplay(MoneyMagnetChainRules) {}
};

// Starts the magnet after the scene's entrance and turns the magnet's finish
// into the picker's: a loss at once, a win after the exit animations.
class MoneyMagnet_Level : public StageBased::PickedLevel, public Common::WiredComponent {
 public:
  // Game seconds from the level's start to the magnet's.
  static constexpr float StartDelay = 2.0f;
  // Game seconds of the exit animations before a won level finishes.
  static constexpr float ExitDelay = 2.0f;

  engine::Weak<MoneyMagnet_MagnetController> _magnet;
  engine::Weak<engine::Animator> _animator;
  engine::Weak<engine::Animator> _manAnimator;
  engine::Weak<engine::Animator> _camAnimator;
  engine::Weak<StageBased::StageGameplay> _gamePlay;  // the game's MoneyMagnet_Gameplay

  void InitLevel(StageBased::StageGameplay& gameplay) override;
  void FinishLevel(bool isSuccess);

  void ReportWiring(Common::WiringReport& report) override;
};

// One finger: select, release, and each drag's pointer delta in pixels.
class MoneyMagnet_InputManager : public Common::SingleFingerInput {
 public:
  engine::Event<engine::Vector2> OnDrag;
  engine::Vector2 _delta{0, 0};  // kept with the scene, not read

 protected:
  void OnObjectDragged(engine::PointerEventData& data) override;
};

}  // namespace MiniGames::MoneyMagnet
