/*
 * Adds up downward drags in _swervePowerMag and shows the sum as a motion time from 0 to 1 on two
 * animators. The input callbacks change just the sum and the haptic; Update reads the sum and,
 * once it reaches _maxPowerMag, runs the burst and raises the completion event. Activate has to
 * come first: it takes the pimple's animator, clears the sum and adds the listeners that
 * Deactivate removes.
 */
#include "minigames/pimple_buster/SqueezingMovement.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/pimple_buster/AcneBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

using MiniGameSystem::Managers::VibrationManager;

void SqueezingMovement::Initialize() {
  SetEnabled(false);
  _isHapticOn = false;
  _swervePowerMag = 0.0f;
}

void SqueezingMovement::Activate(AcneBehaviour& acne) {
  _acneBehaviour = &acne;
  _acneAnim = acne.AcneAnimator();
  if (engine::Animator* animator = _acneAnim.Get()) animator->SetTrigger(AcneBehaviour::BurstTrigger);
  SetEnabled(true);
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnDrag.Add(this, &SqueezingMovement::Move);
    input->OnSelect.Add(this, &SqueezingMovement::OnSelected);
    input->OnRelease.Add(this, &SqueezingMovement::OnReleased);
  }
  _swervePowerMag = 0.0f;
  if (engine::Animator* tool = _squeezeAnim.Get()) tool->SetEnabled(true);
}

void SqueezingMovement::Deactivate() {
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnDrag.Remove(this, &SqueezingMovement::Move);
    input->OnSelect.Remove(this, &SqueezingMovement::OnSelected);
    input->OnRelease.Remove(this, &SqueezingMovement::OnReleased);
  }
  SetEnabled(false);
  _isHapticOn = false;
  // Stopped whatever _isHapticOn says, so leaving the squeeze ends the haptic even if no release
  // came.
  VibrationManager::StopContinuousHaptic();
}

void SqueezingMovement::StartHaptic() {
  // Move asks for the haptic on each drag event; the flag lets one start through per touch.
  if (_isHapticOn) return;
  _isHapticOn = true;
  VibrationManager::ContinuousHaptic(HapticIntensity, HapticSharpness, HapticDuration, this, true);
}

void SqueezingMovement::StopHaptic() {
  if (!_isHapticOn) return;
  _isHapticOn = false;
  VibrationManager::StopContinuousHaptic();
}

void SqueezingMovement::Move(engine::PointerEventData& data) {
  // A drag counts only when it goes down, but then with its whole length: (3, -4) adds 5, (3, 4)
  // adds nothing. Nothing is taken off on release, so the squeeze can be done in several swipes.
  if (data.delta.y < 0.0f) _swervePowerMag += glm::length(data.delta);
  StartHaptic();
}

void SqueezingMovement::OnSelected(engine::PointerEventData& /*data*/) {
  // The stop clears the flag, so a new touch gets a fresh haptic even when the last release was
  // missed.
  StopHaptic();
  StartHaptic();
}

void SqueezingMovement::OnReleased(engine::PointerEventData& /*data*/) { StopHaptic(); }

// Static and handed both animators, so the burst tween can call it without holding this component.
void SqueezingMovement::Show(const engine::Weak<engine::Animator>& acne, const engine::Weak<engine::Animator>& tool,
                             float motionTime) {
  if (engine::Animator* a = acne.Get()) a->SetFloat(AcneBehaviour::MotionTimeParameter, motionTime);
  if (engine::Animator* t = tool.Get()) t->SetFloat(AcneBehaviour::MotionTimeParameter, motionTime);
}

void SqueezingMovement::Update() {
  if (_swervePowerMag < _maxPowerMag) {
    const float fraction = _maxPowerMag > 0.0f ? _swervePowerMag / _maxPowerMag : 1.0f;
    // With a maximum of 200, a sum of 50 shows 0.25, while 199 (0.995) leaves the last pose
    // standing until the burst.
    if (fraction < ShownBelow) Show(_acneAnim, _squeezeAnim, fraction);
    return;
  }
  const engine::Animator* acne = _acneAnim.Get();
  // The burst goes on from the pose last shown, so a big last swipe doesn't make it jump.
  const float from = acne ? acne->GetFloat(AcneBehaviour::MotionTimeParameter) : 0.0f;
  // This pimple's animators, whatever the tool squeezes next.
  engine::Tween::Value(gameObject(), from, 1.0f, BurstTime)
      .SetOnUpdate([acneAnim = _acneAnim, toolAnim = _squeezeAnim](float value) { Show(acneAnim, toolAnim, value); });
  // The carrier switches the squeeze off here, so a pimple bursts once.
  OnAcneSqueezeCompleted.Raise();
  // Does nothing if a listener of the event has already called Deactivate, which clears the flag.
  StopHaptic();
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
}

void SqueezingMovement::ReportWiring(Common::WiringReport& report) {
  report.Need("_inputManager", static_cast<bool>(_inputManager));
  report.Need("_squeezeAnim", static_cast<bool>(_squeezeAnim));
}

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
