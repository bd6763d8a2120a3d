/*
 * Turns a time fraction into an eased value fraction with one closed formula per ease, and gives
 * each ease its printable name. Ease settles both ends first, so its formulas work on fractions
 * strictly between 0 and 1. The power, bounce and elastic families sit in local helpers, and the
 * rest is written out in the switch. No state is kept, so a result depends on the arguments alone.
 */
#include "platform/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// The in-out form halves each side's output, so it needs a larger constant (about 2.59) to keep a
// dip of about 0.1.
constexpr float kBackInOut = kBack * 1.525f;

float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// A sine under a decaying power of two, added to the target 1. The 0.75 phase shift makes the sine
// -1 at t = 0, so the curve starts at 0.
float OutElastic(float t) {
  constexpr float c = 2.0f * kPi / 3.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
}

// The exact mirror of OutElastic, 1 - OutElastic(1 - t), with the phase folded into the constant
// 10.75.
float InElastic(float t) {
  constexpr float c = 2.0f * kPi / 3.0f;
  return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c);
}

// Power curves: in = t^n, out mirrors it, in-out joins the two halves.
float InPow(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float OutPow(float t, int n) { return 1.0f - std::pow(1.0f - t, static_cast<float>(n)); }
// The factor 2^(n-1) makes the first half reach 0.5 at the middle, where the second half takes
// over. For n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPow(float t, int n) {
  return t < 0.5f ? std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n))
                  : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(n)) / 2.0f;
}

}  // namespace

float Ease(EaseType type, float t) {
  // Oscillating eases return to the start, so their ends are 0 and 0.
  if (type == EaseType::Punch || type == EaseType::Shake) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
  } else {
    // Exact ends: a finished tween lands on its target, never a float-noise away.
    if (t <= 0.0f) return 0.0f;
    // Some formulas miss 1 by themselves: at t = 1 OutExpo would give about 0.9990 and OutElastic
    // about 1.0005.
    if (t >= 1.0f) return 1.0f;
  }
  switch (type) {
    case EaseType::Linear:
    case EaseType::Curve:
      return t;
    case EaseType::InQuad:
      return InPow(t, 2);
    case EaseType::OutQuad:
      return OutPow(t, 2);
    case EaseType::InOutQuad:
      return InOutPow(t, 2);
    case EaseType::InCubic:
      return InPow(t, 3);
    case EaseType::OutCubic:
      return OutPow(t, 3);
    case EaseType::InOutCubic:
      return InOutPow(t, 3);
    case EaseType::InQuart:
      return InPow(t, 4);
    case EaseType::OutQuart:
      return OutPow(t, 4);
    case EaseType::InOutQuart:
      return InOutPow(t, 4);
    case EaseType::InQuint:
      return InPow(t, 5);
    case EaseType::OutQuint:
      return OutPow(t, 5);
    case EaseType::InOutQuint:
      return InOutPow(t, 5);
    case EaseType::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case EaseType::OutSine:
      return std::sin(t * kPi / 2.0f);
    case EaseType::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case EaseType::InExpo:
      return std::pow(2.0f, 10.0f * t - 10.0f);
    case EaseType::OutExpo:
      return 1.0f - std::pow(2.0f, -10.0f * t);
    case EaseType::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case EaseType::InCirc:
      // The early returns keep t inside the unit circle, so the square root never gets a negative
      // argument.
      return 1.0f - std::sqrt(1.0f - t * t);
    case EaseType::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case EaseType::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case EaseType::InBack:
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case EaseType::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case EaseType::InOutBack: {
      const float c = kBackInOut;
      return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                      : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) / 2.0f;
    }
    case EaseType::InBounce:
      // The in form is the out form run backwards and upside down, so OutBounce is the single
      // source of the bounce shape.
      return 1.0f - OutBounce(1.0f - t);
    case EaseType::OutBounce:
      return OutBounce(t);
    case EaseType::InOutBounce:
      // Each half runs a whole bounce at double speed and half height; both give 0.5 at t = 0.5
      // because OutBounce(0) is 0.
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    case EaseType::InElastic:
      return InElastic(t);
    case EaseType::OutElastic:
      return OutElastic(t);
    case EaseType::InOutElastic: {
      constexpr float c = 2.0f * kPi / 4.5f;
      return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f
                      : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f + 1.0f;
    }
    case EaseType::Punch:
      // Three half swings under a linear fade: about 0.83 at t = 1/6, then -0.5 at t = 0.5, with
      // zero crossings at 1/3 and 2/3.
      return std::sin(3.0f * kPi * t) * (1.0f - t);
    case EaseType::Shake:
      return std::sin(8.0f * kPi * t) * (1.0f - t);
    case EaseType::Spring:
      // The cosine is 1 at t = 0 and 0 at t = 1 (4.5 half turns), so the formula itself runs from
      // 0 to 1 while the exponential damps the swing.
      return 1.0f - std::cos(4.5f * kPi * t) * std::exp(-6.0f * t);
  }
  // Reached only by a value outside the enumerators. The switch has no default, which lets a
  // compiler warn when a new ease lacks its case.
  return t;
}

// The views point at string literals, so they stay valid for the whole run. A value outside the
// enumerators gives "?".
std::string_view EaseName(EaseType type) {
  switch (type) {
    case EaseType::Linear:
      return "Linear";
    case EaseType::InQuad:
      return "InQuad";
    case EaseType::OutQuad:
      return "OutQuad";
    case EaseType::InOutQuad:
      return "InOutQuad";
    case EaseType::InCubic:
      return "InCubic";
    case EaseType::OutCubic:
      return "OutCubic";
    case EaseType::InOutCubic:
      return "InOutCubic";
    case EaseType::InQuart:
      return "InQuart";
    case EaseType::OutQuart:
      return "OutQuart";
    case EaseType::InOutQuart:
      return "InOutQuart";
    case EaseType::InQuint:
      return "InQuint";
    case EaseType::OutQuint:
      return "OutQuint";
    case EaseType::InOutQuint:
      return "InOutQuint";
    case EaseType::InSine:
      return "InSine";
    case EaseType::OutSine:
      return "OutSine";
    case EaseType::InOutSine:
      return "InOutSine";
    case EaseType::InExpo:
      return "InExpo";
    case EaseType::OutExpo:
      return "OutExpo";
    case EaseType::InOutExpo:
      return "InOutExpo";
    case EaseType::InCirc:
      return "InCirc";
    case EaseType::OutCirc:
      return "OutCirc";
    case EaseType::InOutCirc:
      return "InOutCirc";
    case EaseType::InBack:
      return "InBack";
    case EaseType::OutBack:
      return "OutBack";
    case EaseType::InOutBack:
      return "InOutBack";
    case EaseType::InBounce:
      return "InBounce";
    case EaseType::OutBounce:
      return "OutBounce";
    case EaseType::InOutBounce:
      return "InOutBounce";
    case EaseType::InElastic:
      return "InElastic";
    case EaseType::OutElastic:
      return "OutElastic";
    case EaseType::InOutElastic:
      return "InOutElastic";
    case EaseType::Punch:
      return "Punch";
    case EaseType::Shake:
      return "Shake";
    case EaseType::Spring:
      return "Spring";
    case EaseType::Curve:
      return "Curve";
  }
  return "?";
}

}  // namespace engine
