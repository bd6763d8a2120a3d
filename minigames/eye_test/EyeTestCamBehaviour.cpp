/*
 * Passes the camera's rotation back and forth between its animator and a damped follow. Init stops
 * the animator and tweens to the target, and only the end of that tween lets LateUpdate follow;
 * DisableFollow shuts the follow off first, tweens back to the saved angles and then enables the
 * animator. The triggers and the field of view do not depend on this state.
 */
#include "minigames/eye_test/EyeTestCamBehaviour.h"

#include "minigames/common/Angles.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

// Without a target it gives the current rotation, so a turn towards the result leaves the camera
// as it is.
engine::Quaternion EyeTestCamBehaviour::LookAtTarget() const {
  const engine::Transform* target = _target.Get();
  if (!target) return transform().rotation();
  return engine::LookRotation(target->position() - transform().position());
}

void EyeTestCamBehaviour::Init(engine::Transform& target) {
  if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
  _target = &target;
  _startRotation = transform().eulerAngles();
  engine::Weak<EyeTestCamBehaviour> self(this);
  // The end rotation is worked out once, here; if the target moves during the turn, LateUpdate
  // makes up the difference afterwards.
  engine::Tween::Rotate(gameObject(), engine::EulerAngles(LookAtTarget()), TurnSeconds).SetOnComplete([self] {
    if (EyeTestCamBehaviour* cam = self.Get()) cam->_isDisabled = false;
  });
}

void EyeTestCamBehaviour::LateUpdate() {
  if (_isDisabled || !_target) return;
  // The step depends on frame time, which keeps the follow speed even across frame rates: a factor
  // of 5 and a 0.02 s frame give 1 - e^(-0.1), about 0.095 of the remaining angle.
  transform().SetRotation(engine::Slerp(transform().rotation(), LookAtTarget(),
                                        Common::DampenStep(_dampenFactor, engine::Time::deltaTime())));
}

void EyeTestCamBehaviour::DisableFollow() {
  _isDisabled = true;
  engine::Weak<EyeTestCamBehaviour> self(this);
  engine::Tween::Rotate(gameObject(), _startRotation, TurnSeconds).SetOnComplete([self] {
    EyeTestCamBehaviour* cam = self.Get();
    if (engine::Animator* animator = cam ? cam->_animator.Get() : nullptr) animator->SetEnabled(true);
  });
}

void EyeTestCamBehaviour::BreakTransitionAnim() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(BreakTrigger);
}

void EyeTestCamBehaviour::FinishAnim() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(FinishTrigger);
}

void EyeTestCamBehaviour::TargetFov(bool close) {
  // The tween's callbacks hold this weak copy instead of the component, and check it each time
  // because the camera may go away during the tween.
  engine::Weak<engine::Camera> camera = _camera;
  if (!camera) return;
  engine::Tween::FieldOfViewOf(
      camera->gameObject(), [camera] { return camera ? camera->fieldOfView : WideFov; },
      [camera](float fov) {
        if (camera) camera->fieldOfView = fov;
      },
      close ? CloseFov : WideFov, FovSeconds);
}

void EyeTestCamBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_animator", static_cast<bool>(_animator));
  report.Need("_camera", static_cast<bool>(_camera));
}

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
