/*
 * Runs the hand in two phases that overlap with touch. InitToolEarly listens for press and release
 * at once, while InitHand waits for the entrance animation to end before InitializeTool allows
 * dragging. A press starts the vacuum after a delay, and a release cancels or stops it.
 * isGameStarted links the phases: until it is set, a press runs the vacuum without the haptic.
 */
#include "minigames/hedgehog_attack/DoctorHandController.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "minigames/hedgehog_attack/HedgehogRelays.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

using Common::DragAxes;
using MiniGameSystem::Managers::VibrationManager;

namespace {
// Changes one option on top of the usual form and timing: the tilt is taken from the world
// position although the drag works in local axes.
Common::DragTilt HandTilt() {
  Common::DragTilt tilt{Common::TiltForm::RotationValues, Common::TiltTiming::WhileEnabled};
  tilt.fromWorldPosition = true;
  return tilt;
}
}  // namespace

// Local x and y; the lean reads the hand's world place, only while it takes the finger.
DoctorHandController::DoctorHandController()
    : DragToolController(DragAxes::Two(Common::DragSpace::Local, DragAxes::Axis::X, 1.0f, DragAxes::Axis::Y, 1.0f),
                         HandTilt()) {}

void DoctorHandController::InitToolEarly() {
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnSelect.Add(this, &DoctorHandController::HandSelected);
    input->OnRelease.Add(this, &DoctorHandController::HandReleased);
  }
  if (engine::GameObject* vacuum = _vacuumBehaviour.Get()) vacuum->SetActive(false);
}

void DoctorHandController::InitHand() {
  // Without the relay nothing here calls InitializeTool, and the hand would not take drags.
  if (DoctorHandAnimationCallbackController* relay = _handAnimationEventController.Get())
    relay->OnAnimEnd.Add(this, &DoctorHandController::InitializeTool);
}

void DoctorHandController::InitializeTool() {
  GenericInputHandler* input = _inputManager.Get();
  // The cast makes the listener's type match the base class that owns Move.
  if (input) input->OnDrag.Add(static_cast<DragToolController*>(this), &DragToolController::Move);
  // The target is reset before the tool is enabled, so following does not begin from a stale
  // target.
  ResetTargetToMovingObject();
  DragTool::_enabled = true;
  isGameStarted = true;
  // A finger held since the entrance had its press handled while isGameStarted was false, which
  // skipped the haptic, so it is started here.
  if (input && input->IsFingerTouching()) StartHaptic();
}

void DoctorHandController::StartHaptic() {
  VibrationManager::ContinuousHaptic(hapticIntensity, hapticSharpness, hapticSeconds, this);
  isHapticOn = true;
}

void DoctorHandController::OnObjectSelected(engine::PointerEventData& /*data*/) {
  // The delay filters out short taps: nothing switches on until it has run out.
  Common::After(*this, vacuumDelay, [](DoctorHandController& self) {
    if (engine::GameObject* vacuum = self._vacuumBehaviour.Get()) vacuum->SetActive(true);
    if (self.isGameStarted) self.StartHaptic();
    if (engine::ParticleSystem* particles = self.vacuumParticle.Get()) particles->Play();
  });
}

void DoctorHandController::OnObjectRelease(engine::PointerEventData& /*data*/) {
  // A touch let go before the vacuum came on never switches it on.
  engine::Tween::Cancel(gameObject());
  // Stops without checking isHapticOn, so a release before the haptic began takes the same path.
  VibrationManager::StopContinuousHaptic();
  isHapticOn = false;
  if (engine::GameObject* vacuum = _vacuumBehaviour.Get()) vacuum->SetActive(false);
  if (engine::ParticleSystem* particles = vacuumParticle.Get()) particles->Stop();
}

void DoctorHandController::Dispose() {
  if (RunnerCameraFollower* follower = _runnerCameraFollower.Get()) follower->Enabled = false;
  // From here on a release is no longer heard, so a finger still down cannot end the haptic;
  // OnDisposed does that.
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnSelect.Remove(this, &DoctorHandController::HandSelected);
    input->OnRelease.Remove(this, &DoctorHandController::HandReleased);
  }
  DragToolController::Dispose();
}

void DoctorHandController::OnDisposed() {
  VibrationManager::StopContinuousHaptic();
  isHapticOn = false;
}

void DoctorHandController::ReportWiring(Common::WiringReport& report) {
  DragToolController::ReportWiring(report);
  report.Need("_runnerCameraFollower", static_cast<bool>(_runnerCameraFollower));
  report.Need("_vacuumBehaviour", static_cast<bool>(_vacuumBehaviour));
  report.Need("_handAnimationEventController", static_cast<bool>(_handAnimationEventController));
  report.Need("_handAnimator", static_cast<bool>(_handAnimator));
  report.Need("vacuumParticle", static_cast<bool>(vacuumParticle));
}

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
