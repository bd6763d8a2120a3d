/*
 * Runs the flick as a cycle of delayed calls: get ready, accept one tap, judge it, react, get
 * ready again. InitHand starts the cycle and must run first, since it also connects Tap to the
 * input. Tap closes the input flag before judging, CheckAngle books the next step, and
 * SetHandMovements plays the pose and reopens input on each ready. Once enough hits are counted,
 * the cycle ends in Exit and FiskeCompleted.
 */
#include "minigames/syringe/Fiske_HandController.h"

#include <utility>

#include "core/feedback/VibrationManager.h"
#include "minigames/syringe/SyringeChain.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace MiniGames::Syringe {

using engine::Tween;
using MiniGameSystem::Managers::VibrationManager;

namespace {
void Fire(const engine::Weak<engine::Animator>& animator, std::string_view trigger) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}
}  // namespace

// Brings a reading such as 350 to -10, so that a zone lying around zero can be tested with two
// plain comparisons. A single turn is corrected, so the input must lie less than one and a half
// turns from zero.
float Fiske_HandController::SignedAngle(float degrees) {
  if (degrees > 180.0f) return degrees - 360.0f;
  if (degrees < -180.0f) return degrees + 360.0f;
  return degrees;
}

void Fiske_HandController::InitHand() {
  if (Syringe_Input* input = _input.Get()) input->OnSelect.Add(this, &Fiske_HandController::Tap);
  Tween::DelayedCall(gameObject(), enterDelay, [this] {
    SetHandMovements(HandMovements::ReadyToHit);
    Fire(_spriteAnimator, "Enter");
  });
}

void Fiske_HandController::SetArrowSpeed(float speed) {
  if (engine::Animator* arrow = _rotateController.Get()) arrow->speed = speed;
}

void Fiske_HandController::ScaleGauge(float to, float seconds, bool in, std::function<void()> then) {
  engine::Transform* gauge = _speedometer.Get();
  // Without a gauge the follow-up runs at once, because the end of the whole stage hangs on it.
  if (!gauge) {
    if (then) then();
    return;
  }
  auto tween = Tween::Scale(gauge->gameObject(), engine::Vector3(to), seconds)
                   .SetEase(in ? engine::EaseType::OutBack : engine::EaseType::InBack);
  if (then) tween.SetOnComplete(std::move(then));
}

void Fiske_HandController::SetHandMovements(HandMovements movement) {
  _handMovements = movement;
  switch (movement) {
    case HandMovements::ReadyToHit:
      SetArrowSpeed(1);
      if (engine::GameObject* arrow = _arrow.Get()) arrow->SetActive(true);
      ScaleGauge(1, gaugeInSeconds, true);
      // The flag is raised later than the pose, so taps made while the gauge is still growing are
      // ignored.
      Tween::DelayedCall(gameObject(), inputDelay, [this] { _inputEnabled = true; });
      Fire(_rotateController, "ReadyToHit");
      return;
    case HandMovements::HitCorrect:
      // Speed 0 holds the arrow at the angle that was tapped; the next ready resumes the swing
      // from there.
      SetArrowSpeed(0);
      Fire(_forwardController, "Hit");
      Fire(_leftHandController, "Hit");
      Fire(_fiskeController, "Hit");
      return;
    case HandMovements::HitWrong:
      SetArrowSpeed(0);
      Fire(_forwardController, "Hit");
      Fire(_fiskeController, "Hit");
      return;
    case HandMovements::Exit:
      Tween::DelayedCall(gameObject(), exitDelay, [this] {
        Fire(_spriteAnimator, "Exit");
        Fire(_fiskeController, "BreakStage");
        Fire(_leftHandController, "BreakStage");
      });
      return;
    case HandMovements::Enter:
      return;
  }
}

void Fiske_HandController::Tap() {
  if (!_inputEnabled) return;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
  // Closed before judging, so one ready phase counts one tap at most.
  _inputEnabled = false;
  ScaleGauge(0, gaugeOutSeconds, false);
  if (engine::GameObject* arrow = _arrow.Get()) arrow->SetActive(false);
  SetHandMovements(CheckAngle() ? HandMovements::HitCorrect : HandMovements::HitWrong);
}

bool Fiske_HandController::CheckAngle() {
  engine::Transform* arrow = _angleChecker.Get();
  _currentAngle = SignedAngle(arrow ? arrow->localEulerAngles().z : 0.0f);
  if (_lowAngle < _currentAngle && _currentAngle < _highAngle) {
    ++_correctHitCount;
    DropHealth(_correctHitCount);
    if (_correctHitCount < _maxHitCount) {
      Tween::DelayedCall(gameObject(), reactionSeconds, [this] { SetHandMovements(HandMovements::ReadyToHit); });
    } else {
      // The last hit books no further ready and completes from the gauge's tween instead. Tap is
      // removed because later stages listen to the same input.
      ScaleGauge(0, gaugeOutSeconds, false, [this] {
        SetHandMovements(HandMovements::Exit);
        if (engine::GameObject* shown = _arrow.Get()) shown->SetActive(false);
        if (Syringe_Input* input = _input.Get()) input->OnSelect.Remove(this, &Fiske_HandController::Tap);
        FiskeCompleted.Raise();
      });
    }
    return true;
  }
  Tween::DelayedCall(gameObject(), reactionSeconds, [this] { SetHandMovements(HandMovements::ReadyToHit); });
  ++_wrongHitCount;
  return false;
}

void Fiske_HandController::DropHealth(int currentHit) {
  const float m = static_cast<float>(_maxHitCount);
  const float hit = static_cast<float>(currentHit);
  // With two hits needed, the first runs the fill from 0.9 to 0.4 and the second from 0.4 to 0.1,
  // so the second begins where the first ended.
  const float x = currentHit == 2 ? -0.1f : 0.1f;
  const float from = 1.0f - ((hit - 1.0f) / m + 0.1f);
  const float to = 1.0f - (x + hit / m);
  engine::Weak<engine::SpriteRenderer> bar = _fillRenderer;
  Tween::Value(gameObject(), from, to, fillSeconds).SetDelay(fillDelay).SetOnUpdate([bar](float fill) {
    if (engine::SpriteRenderer* renderer = bar.Get()) renderer->material().SetFloat("_Fill", fill);
  });
}

}  // namespace MiniGames::Syringe
