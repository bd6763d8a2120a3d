/*
 * Hands the camera from its intro animation to the runner follower, once the matching clip event
 * has arrived and a delay has passed.
 */
#include "minigames/hedgehog_attack/CameraAnimatorCallbackController.h"

#include "minigames/common/DelayedCall.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

void CameraAnimatorCallbackController::OnCamIntroComplete() {
  Common::After(*this, delay, [](CameraAnimatorCallbackController& self) {
    // The animator is switched off before the follower goes on, so the two do not both drive the
    // camera.
    if (engine::Animator* animator = self._cameraAnimator.Get()) animator->SetEnabled(false);
    if (RunnerCameraFollower* follower = self._runnerCameraFollower.Get()) follower->Enabled = true;
  });
}

bool CameraAnimatorCallbackController::OnAnimationEvent(std::string_view function,
                                                        const engine::AnimationEventArg& /*arg*/) {
  // False tells the caller that the event was not meant for this receiver.
  if (function != Function) return false;
  OnCamIntroComplete();
  return true;
}

void CameraAnimatorCallbackController::ReportWiring(Common::WiringReport& report) {
  report.Need("_runnerCameraFollower", static_cast<bool>(_runnerCameraFollower));
  report.Need("_cameraAnimator", static_cast<bool>(_cameraAnimator));
}

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
