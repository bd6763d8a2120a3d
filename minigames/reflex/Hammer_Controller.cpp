/*
 * Runs one leg's tries as a loop between tweens, taps and animation events. GaugeIn opens the
 * input, Tap closes it and freezes the arrow, and CheckPosition turns the angle into an animator
 * trigger. The outcome comes back later as the key of an animation event in HitOccured, which
 * either ends the stage or calls GaugeIn again through TryAgain.
 */
#include "minigames/reflex/Hammer_Controller.h"

#include <fmt/format.h>

#include "core/animation/AnimEventTriggerDetector.h"
#include "minigames/common/DelayedCall.h"
#include "minigames/reflex/ReflexChain.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::Reflex {

using engine::Tween;

void Leg_Controller::TriggerAnim(const std::string& key) {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(key);
}

void Hammer_Controller::ReportWiring(Common::WiringReport& report) {
  report.Need("_rotationAnimator", static_cast<bool>(_rotationAnimator));
  report.Need("_hitAnimator", static_cast<bool>(_hitAnimator));
  report.Need("_leg", static_cast<bool>(_leg));
  report.Need("_speedoMeter", static_cast<bool>(_speedoMeter));
  report.Need("_movingObject", static_cast<bool>(_movingObject));
  report.Need("_input", static_cast<bool>(_input));
  report.Need("_animEventTrigger", static_cast<bool>(_animEventTrigger));
  report.Need("_arrow", static_cast<bool>(_arrow));
}

// Call once per stage, as each call subscribes Tap and HitOccured. The index must name a
// "Stage{n}" trigger of the arrow's animator.
void Hammer_Controller::InitHammer(int index) {
  _finishDelay = index == 1 ? firstLegFinishDelay : otherLegFinishDelay;
  if (Reflex_Input* input = _input.Get()) input->OnSelected.Add(this, &Hammer_Controller::Tap);
  if (engine::GameObject* gauge = _speedoMeter.Get()) gauge->SetActive(true);
  GaugeIn(gaugeEnterDelay);
  SetArrowSpeed(1);
  if (engine::Animator* arrow = _rotationAnimator.Get()) arrow->SetTrigger(fmt::format("Stage{}", index));
  if (auto* relay = _animEventTrigger.Get()) relay->AnimEventOccured.Add(this, &Hammer_Controller::HitOccured);
}

void Hammer_Controller::GaugeIn(float delay) {
  engine::GameObject* gauge = _speedoMeter.Get();
  if (!gauge) return;
  // The tween may outlast the hammer, so its callback holds a weak reference and tests it.
  engine::Weak<Hammer_Controller> self(this);
  Tween::Scale(*gauge, engine::kOne, gaugeInSeconds)
      .SetDelay(delay)
      .SetEase(engine::EaseType::OutBack)
      .SetOnComplete([self] {
        Hammer_Controller* hammer = self.Get();
        if (!hammer) return;
        if (engine::GameObject* arrow = hammer->_arrow.Get()) arrow->SetActive(true);
        hammer->_inputEnabled = true;
        hammer->SetArrowSpeed(1);
      });
}

void Hammer_Controller::SetArrowSpeed(float speed) {
  if (engine::Animator* arrow = _rotationAnimator.Get()) arrow->speed = speed;
}

void Hammer_Controller::Tap() {
  // Taps that come while the gauge grows, during a blow or after success are dropped here.
  if (!_inputEnabled || _stageCompleted) return;
  _inputEnabled = false;
  if (engine::GameObject* arrow = _arrow.Get()) arrow->SetActive(false);
  SetArrowSpeed(0);
  if (engine::GameObject* gauge = _speedoMeter.Get())
    Tween::Scale(*gauge, engine::kZero, gaugeOutSeconds).SetEase(engine::EaseType::InBack);
  CheckPosition();
}

void Hammer_Controller::CheckPosition() {
  if (_stageCompleted) return;
  const engine::Transform* arrow = _movingObject.Get();
  // The angle wraps: an arrow at -30 degrees reads 330, inside the right leg's 320 to 340. A
  // missing arrow reads 0, outside both default zones.
  _currentPosition = arrow ? arrow->localEulerAngles().z : 0.0f;
  if (engine::Animator* hammer = _hitAnimator.Get()) hammer->SetTrigger(InZone(_currentPosition) ? "Correct" : "False");
}

void Hammer_Controller::HitOccured(const std::string& key) {
  if (_stageCompleted) return;
  Leg_Controller* leg = _leg.Get();
  const bool right = _direction == StageDirection::Right;
  // Any key but "Correct" counts as a miss; the angle is not tested again.
  if (key != "Correct") {
    if (leg) leg->TriggerAnim(right ? "RightHurt" : "LeftHurt");
    TryAgain();
    return;
  }
  // Set before the delay, so further blows and taps during the wait change nothing.
  _stageCompleted = true;
  if (leg) leg->TriggerAnim(right ? "RightReflex" : "LeftReflex");
  if (engine::GameObject* gauge = _speedoMeter.Get()) gauge->SetActive(false);
  Common::After(*this, _finishDelay, [](Hammer_Controller& hammer) {
    // Both legs share one input, so this hammer lets go of it before the next stage can start.
    if (Reflex_Input* input = hammer._input.Get()) input->OnSelected.Remove(&hammer, &Hammer_Controller::Tap);
    hammer.ReflexCompleted.Raise();
  });
}

void Hammer_Controller::TryAgain() {
  if (_stageCompleted) return;
  // With the defaults, 0.5 s of delay and 0.5 s of growth pass before a tap counts again.
  GaugeIn(retryDelay);
}

}  // namespace MiniGames::Reflex
