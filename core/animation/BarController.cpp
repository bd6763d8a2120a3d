/*
 * Drives a fill bar through weak handles to its scene objects. IncreaseBar and SetBarFilling store
 * a clamped target in _fillRate and hand over to AnimateBar, which fires the raise trigger and
 * tweens the image towards that target. _fillRate therefore holds the goal, which the image
 * reaches only when the tween ends. Show and Hide switch the parent object, and Show also runs the
 * opening animator for a limited time.
 */
#include "core/animation/BarController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

namespace Bar {

namespace {
constexpr float kOpenAnimatorLifetime = 1.5f;
constexpr float kFillDuration = 0.3f;
}  // namespace

void BarController::Show() {
  if (engine::GameObject* parent = _barParent.Get())
    parent->SetActive(true);
  else
    engine::Debug::LogWarningFormat("BarController on '{}': no bar parent to show.", name());

  engine::Animator* animator = _animator.Get();
  if (!animator) {
    engine::Debug::LogWarningFormat("BarController on '{}': no opening animator.", name());
    return;
  }
  animator->SetTrigger("Open");
  // The callback copies the weak handle and looks it up again when it runs, so an animator
  // destroyed during the delay is skipped.
  engine::Tween::DelayedCall(gameObject(), kOpenAnimatorLifetime, [opening = _animator] {
    if (engine::Animator* a = opening.Get()) a->SetEnabled(false);
  });
}

void BarController::Hide() {
  if (engine::GameObject* parent = _barParent.Get())
    parent->SetActive(false);
  else
    engine::Debug::LogWarningFormat("BarController on '{}': no bar parent to hide.", name());
}

void BarController::IncreaseBar(float increaseValue) {
  // A NaN would pass through std::clamp unchanged and then spoil each later sum, so it must be
  // stopped before it reaches _fillRate.
  if (!std::isfinite(increaseValue)) {
    engine::Debug::LogWarningFormat("BarController on '{}': ignored an increase of {}.", name(), increaseValue);
    return;
  }
  // From 0.9, an increase of 0.3 stores 1.0; a negative increase lowers the fill, no further than
  // 0.
  _fillRate = std::clamp(_fillRate + increaseValue, 0.0f, 1.0f);
  AnimateBar();
}

void BarController::SetBarFilling(float fillingRate) {
  if (!std::isfinite(fillingRate)) {
    engine::Debug::LogWarningFormat("BarController on '{}': ignored a fill of {}.", name(), fillingRate);
    return;
  }
  _fillRate = std::clamp(fillingRate, 0.0f, 1.0f);
  AnimateBar();
}

void BarController::AnimateBar() {
  if (engine::Animator* raise = _raiseAnimator.Get())
    raise->SetTrigger("Raise");
  else
    engine::Debug::LogWarningFormat("BarController on '{}': no raise animator.", name());
  engine::Image* image = _fillImage.Get();
  if (!image) {
    engine::Debug::LogWarningFormat("BarController on '{}': no fill image to animate.", name());
    return;
  }
  engine::Tween::Value(gameObject(), image->fillAmount(), _fillRate, kFillDuration)
      .SetOnUpdate([fill = _fillImage](float value) {
        if (engine::Image* target = fill.Get()) target->SetFillAmount(value);
      });
}

}  // namespace Bar
