#pragma once
// The game's flow from its first frame: after the entrance wait the depressor
// comes in and takes swipes; when it has left, the laser comes in and burns
// the stones; when they are gone the end animations play, the laser goes and
// the game finishes. Two stages, 50 for the depressor.
#include "minigames/common/Wiring.h"
#include "minigames/tonsil_remover/TonsilRemoverSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts {

class StickBehaviour;
class LaserBehaviour;
class StickController;
class LaserController;

class TonsilRemoverGameplayManager : public engine::Component, public GameplaySettings, public Common::WiredComponent {
 public:
  engine::Weak<StickBehaviour> _stickBehaviour;
  engine::Weak<LaserBehaviour> _laserBehaviour;
  engine::Weak<StickController> _stickController;
  engine::Weak<LaserController> _laserController;
  engine::Weak<engine::GameObject> _stick;
  engine::Weak<engine::GameObject> _laser;
  engine::Weak<engine::Animator> _patientAnimator;
  engine::Weak<engine::Animator> _cameraAnimator;

  void Start() override;

  void OnStickLevelStarted();
  void OnStickLevelCompleted();
  void OnLaserLevelStarted();
  void OnLaserLevelCompleted();
  engine::Routine FinishGameFlow();

  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts
