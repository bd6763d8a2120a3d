#pragma once
// Easing functions: map the time fraction of a tween (0..1) to its value
// fraction. Every curve starts at 0; all but Punch and Shake end at 1 (those two
// swing about the start and come back to 0). Back and Elastic overshoot.
#include <cstdint>
#include <string_view>

namespace engine {

enum class EaseType : std::uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InOutElastic,
  Punch,   // a quick push out and a decaying swing back to the start
  Shake,   // four decaying swings about the start
  Spring,  // overshoots and settles at the end like a damped spring
  Curve,   // a keyframed curve (TweenDescr::SetEase(AnimationCurve))
};

// t is clamped to [0, 1]. Curve has no formula here and reads as Linear.
float Ease(EaseType type, float t);

std::string_view EaseName(EaseType type);

}  // namespace engine
