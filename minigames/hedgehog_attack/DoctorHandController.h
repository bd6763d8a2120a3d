#pragma once
// The doctor's hand with the vacuum nozzle: it hears touches from the moment it
// is shown, takes drags once its entrance animation has ended, and while a
// finger stays down past a moment the vacuum runs.
#include "minigames/common/DragTool.h"
#include "minigames/hedgehog_attack/HedgehogAttackSettings.h"
#include "minigames/hedgehog_attack/HedgehogFollowers.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

class DoctorHandAnimationCallbackController;
class DoctorHandController : public Common::DragToolController, public DoctorHandSettings {
 public:
  DoctorHandController();

  engine::Weak<RunnerCameraFollower> _runnerCameraFollower;
  engine::Weak<engine::GameObject> _vacuumBehaviour;  // the vacuum's trigger object
  engine::Weak<DoctorHandAnimationCallbackController> _handAnimationEventController;
  engine::Weak<engine::Animator> _handAnimator;
  engine::Weak<engine::ParticleSystem> vacuumParticle;
  engine::Vector3 _cameraOffset{0.0f, 0.0f, 0.0f};  // not read
  bool isGameStarted = false;
  bool isHapticOn = false;

  // Touches first, with the vacuum off; drags only after the entrance.
  void InitToolEarly();
  void InitHand();
  void InitializeTool();
  void Dispose() override;

  void OnObjectSelected(engine::PointerEventData& data) override;
  void OnObjectRelease(engine::PointerEventData& data) override;

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnDisposed() override;

 private:
  void HandSelected(engine::PointerEventData& data) { OnObjectSelected(data); }
  void HandReleased(engine::PointerEventData& data) { OnObjectRelease(data); }
  void StartHaptic();
};

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
