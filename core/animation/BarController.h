#pragma once
// A fill bar with an opening animation and a raise animation each time it fills.
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

namespace Bar {

class BarController : public engine::Component {
 public:
  BarController() : Component(NoUpdates{}) {}

  // Shows the bar, plays "Open", and disables the opening animator 1.5 s later
  // (scaled time) so it no longer drives the bar.
  void Show();
  void Hide();
  // Both clamp the target fill to [0, 1] and animate the image towards it; a
  // value that is not a number is logged and changes nothing.
  void IncreaseBar(float increaseValue);
  void SetBarFilling(float fillingRate);
  // Plays "Raise" and tweens the image's fill from where it is to the target over 0.3 s.
  void AnimateBar();

  float FillRate() const { return _fillRate; }

  // Set with the scene; a missing one skips its part with a warning.
  engine::Weak<engine::GameObject> _barParent;
  engine::Weak<engine::Animator> _animator;  // trigger "Open"
  engine::Weak<engine::Image> _fillImage;
  engine::Weak<engine::Animator> _raiseAnimator;  // trigger "Raise"

 private:
  float _fillRate = 0.0f;
};

}  // namespace Bar
