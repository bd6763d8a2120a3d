/*
 * Runs short timed effects as coroutines: a value driven along a curve, or a call after some
 * frames or seconds. The static methods pick an owner through Runner, which is the caller's script
 * if it is active and enabled and the shared instance otherwise. The shared instance also holds
 * the curves. Very short waits skip the coroutine and call the completion at once, inside the
 * call.
 */
#include "screens/widgets/keyboard/AnimationHelper.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"

namespace VirtualKeyboard {

namespace {
constexpr float Pi = 3.14159265358979f;
}  // namespace

// Curves hold their end values outside 0..1, as keyframed curves do.
AnimationHelper::AnimationHelper()
    : linear([](float t) { return std::clamp(t, 0.0f, 1.0f); }),
      easeInEaseOut([](float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        // Slow at both ends: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 gives 0.5.
        return t * t * (3.0f - 2.0f * t);
      }),
      easeIn([](float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return t * t;
      }),
      easeOut([](float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return 1.0f - (1.0f - t) * (1.0f - t);
      }),
      bounce([](float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        // Two and a half half-waves that shrink on top of a straight rise: 0.2 gives 0.6, 0.4
        // falls back to 0.4, and 1 gives 1. The result does not pass 1.
        return std::fabs(std::sin(t * Pi * 2.5f)) * (1.0f - t) * 0.5f + t;
      }),
      overshoot([](float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        // Starts at 0, passes the goal and comes back to 1: at 0.5 the value is 1 - 0.338 + 0.425
        // = 1.088.
        return 1.0f + 2.70158f * std::pow(t - 1.0f, 3.0f) + 1.70158f * std::pow(t - 1.0f, 2.0f);
      }),
      ring([](float t) { return std::sin(std::clamp(t, 0.0f, 1.0f) * Pi); }) {}

void AnimationHelper::Awake() {
  // The count includes this helper, so a late second one removes itself, together with everything
  // else on its object.
  if (world().FindObjectsOfType<AnimationHelper>().size() > 1) world().Destroy(&gameObject());
}

// The choice is made once, when the effect starts; a script disabled later does not hand its
// coroutine over.
engine::Component& AnimationHelper::Runner(engine::Component* script) {
  if (script && script->IsActiveAndEnabled()) return *script;
  return Instance();
}

AnimationHelper::Curve AnimationHelper::curveWithType(AnimationCurveType type) {
  AnimationHelper& helper = Instance();
  switch (type) {
    case AnimationCurveType::linear:
      return helper.linear;
    case AnimationCurveType::easeIn:
      return helper.easeIn;
    case AnimationCurveType::easeOut:
      return helper.easeOut;
    case AnimationCurveType::ring:
      // The one curve that ends at 0: it peaks at 0.5 and returns, so a fade along it finishes at
      // its start value.
      return helper.ring;
    case AnimationCurveType::bounce:
      return helper.bounce;
    case AnimationCurveType::overshoot:
      return helper.overshoot;
    case AnimationCurveType::easeInEaseOut:
    default:
      return helper.easeInEaseOut;
  }
}

void AnimationHelper::lerpMe(float time, LerpAction lerpAction, Completion completion) {
  AnimationHelper& helper = Instance();
  helper.StartCoroutine(doStandardLerp(time, std::move(lerpAction), std::move(completion), helper.easeInEaseOut));
}

// This overload runs linearly, while the one with a completion eases in and out. Adding a
// completion to a call therefore also changes its motion.
void AnimationHelper::lerpMe(engine::Component* script, float time, LerpAction lerpAction) {
  Runner(script).StartCoroutine(doStandardLerp(time, std::move(lerpAction), {}, Instance().linear));
}

void AnimationHelper::lerpMe(engine::Component* script, float time, LerpAction lerpAction, Completion completion) {
  Runner(script).StartCoroutine(
      doStandardLerp(time, std::move(lerpAction), std::move(completion), Instance().easeInEaseOut));
}

void AnimationHelper::lerpMe(engine::Component* script, float time, const Curve& shape, LerpAction lerpAction,
                             Completion completion) {
  Runner(script).StartCoroutine(doStandardLerp(time, std::move(lerpAction), std::move(completion), shape));
}

void AnimationHelper::lerpMe(engine::Component* script, float time, LerpAction lerpAction, Completion completion,
                             const Curve& shape) {
  lerpMe(script, time, shape, std::move(lerpAction), std::move(completion));
}

// The parameters are taken by value because the coroutine outlives the call; a reference to the
// caller's curve could dangle after the first wait.
engine::Routine AnimationHelper::doStandardLerp(float time, LerpAction lerpAction, Completion completion, Curve shape) {
  // Avoids a division by zero and goes straight to the end value.
  if (time == 0.0f) {
    if (lerpAction) lerpAction(shape(1.0f));
    if (completion) completion();
    co_return;
  }
  const double start = engine::Time::time();
  float t = 0.0f;
  // The last call may get the curve a little past 1, as the frame that crosses it is still drawn.
  while (t <= 1.0f) {
    // With a time of 0.5 s and frames 0.2 s apart, t runs 0, 0.4, 0.8, 1.2, and the built-in
    // curves turn the last into their end value.
    t = static_cast<float>((engine::Time::time() - start) / time);
    if (lerpAction) lerpAction(shape(t));
    co_await engine::NextFrame{};
  }
  // Comes one frame after the last lerpAction, since the wait stands between them.
  if (completion) completion();
}

engine::Routine AnimationHelper::afterFrames(int frames, Completion completion) {
  co_await engine::WaitFrames{frames};
  if (completion) completion();
}

engine::Routine AnimationHelper::afterDelay(float delay, Completion completion) {
  co_await engine::WaitSeconds{delay};
  if (completion) completion();
}

void AnimationHelper::playOnNextFrame(engine::Component* script, Completion completion) {
  playAfterFrames(script, 1, std::move(completion));
}

void AnimationHelper::playAfterFrames(engine::Component* script, int frameCount, Completion completion) {
  // A script on an inactive object loses the call altogether, even for zero frames. playAfterDelay
  // has no such test and runs the wait on the shared instance. A null script is accepted here.
  if (script && !script->gameObject().activeInHierarchy()) return;
  if (frameCount <= 0) {
    if (completion) completion();
    return;
  }
  Runner(script).StartCoroutine(afterFrames(frameCount, std::move(completion)));
}

void AnimationHelper::playAfterDelay(engine::Component* script, float delay, Completion completion) {
  // Up to a millisecond counts as no delay, and the completion then runs before this method
  // returns, so the caller's state must be ready for it.
  if (delay <= 0.001f) {
    if (completion) completion();
    return;
  }
  Runner(script).StartCoroutine(afterDelay(delay, std::move(completion)));
}

void AnimationHelper::playThenDeactivate(engine::ParticleSystem& system, float delay) {
  system.gameObject().SetActive(true);
  system.Play(true);
  // Held weakly, as the object may be destroyed before the delayed call.
  engine::Weak<engine::GameObject> object(&system.gameObject());
  // The duration is the emission time, so particles born late need the extra delay: 1.0 s with a
  // delay of 0.5 switches off after 1.5 s.
  engine::Tween::DelayedCall(Instance().gameObject(), system.main.duration + delay, [object] {
    if (engine::GameObject* o = object.Get()) o->SetActive(false);
  });
}

}  // namespace VirtualKeyboard
