/*
 * Drives a fill bar through two weak references: the parent's scale shows or hides it, and the
 * sprite's material holds the fill value. Calls on a missing object do nothing or read 0.
 */
#include "minigames/common/ProgressBar.h"

#include "platform/render/Material.h"
#include "platform/tween/Tween.h"

namespace MiniGames::Common {

using engine::Tween;

float ProgressBar::Fill() const {
  engine::SpriteRenderer* fill = _fill.Get();
  return fill ? fill->material().GetFloat(FillProperty) : 0.0f;
}

void ProgressBar::SetFill(float value) {
  if (engine::SpriteRenderer* fill = _fill.Get()) fill->material().SetFloat(FillProperty, value);
}

engine::TweenDescr ProgressBar::Show() {
  engine::GameObject* bar = _barParent.Get();
  if (!bar) return {};
  // A hide still running would fight over the same scale, so it is stopped first.
  Tween::Cancel(*bar);
  return Tween::Scale(*bar, shownScale, showSeconds).SetEase(engine::EaseType::OutBack);
}

void ProgressBar::Hide() {
  if (engine::GameObject* bar = _barParent.Get())
    Tween::Scale(*bar, engine::kZero, hideSeconds).SetEase(engine::EaseType::InBack);
}

engine::TweenDescr ProgressBar::TweenTo(engine::GameObject& owner, float value) {
  return TweenTo(owner, value, tweenSeconds);
}

engine::TweenDescr ProgressBar::TweenTo(engine::GameObject& owner, float value, float seconds) {
  // The callback captures a weak copy rather than this, so the tween may outlive the bar.
  engine::Weak<engine::SpriteRenderer> fill = _fill;
  return Tween::Value(owner, Fill(), value, seconds).SetOnUpdate([fill](float v) {
    if (fill) fill->material().SetFloat(FillProperty, v);
  });
}

void ProgressBar::StepTowards(float target) {
  const float fill = Fill();
  // With the default 1/12, a fill of 0.4 moves to 0.45 towards 1.0; the steps shrink and depend on
  // the frame rate.
  SetFill(fill + (target - fill) * gapFraction);
}

}  // namespace MiniGames::Common
