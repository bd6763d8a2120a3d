/*
 * Offers timing effects as static calls, so callers need no reference to the one helper that
 * stands behind them. That helper keeps the curves and runs the coroutines for which the caller
 * gives no script, or one that is not active and enabled. Curves map progress to a value, and the
 * lerpAction receives that value and does the actual change.
 */
#pragma once
// Small timing helpers of the keyboard: value fades along a curve, calls after a
// frame, some frames or a delay, and particle bursts that switch themselves off.
#include <functional>

#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "screens/widgets/keyboard/SingletonBehavior.h"

namespace engine {
class ParticleSystem;
}

namespace VirtualKeyboard {

// curveWithType has a case for each entry and falls back to easeInEaseOut for other numbers, so a
// new curve needs a case there too.
enum class AnimationCurveType : int {
  linear = 0,
  easeInEaseOut = 1,
  easeIn = 2,
  easeOut = 3,
  ring = 4,
  bounce = 5,
  overshoot = 6
};

class AnimationHelper : public SingletonBehavior<AnimationHelper> {
 public:
  using Curve = std::function<float(float)>;
  using LerpAction = std::function<void(float)>;
  using Completion = std::function<void()>;

  // ---- the curves, set with the scene (progress 0..1 to a value) ----
  Curve linear, easeInEaseOut, easeIn, easeOut, bounce, overshoot, ring;

  AnimationHelper();

  static AnimationHelper& Instance() { return SingletonBehavior::Instance("AnimationHelper"); }

  void Awake() override;

  static void lerpMe(float time, LerpAction lerpAction, Completion completion = {});
  static void lerpMe(engine::Component* script, float time, LerpAction lerpAction);
  static void lerpMe(engine::Component* script, float time, LerpAction lerpAction, Completion completion);
  // With an explicit curve, both argument orders do the same; the overload below forwards to this
  // one.
  static void lerpMe(engine::Component* script, float time, const Curve& shape, LerpAction lerpAction,
                     Completion completion);
  static void lerpMe(engine::Component* script, float time, LerpAction lerpAction, Completion completion,
                     const Curve& shape);
  static Curve curveWithType(AnimationCurveType type);

  static void playOnNextFrame(engine::Component* script, Completion completion);
  static void playAfterFrames(engine::Component* script, int frameCount, Completion completion);
  static void playAfterDelay(engine::Component* script, float delay, Completion completion);
  static void playThenDeactivate(engine::ParticleSystem& system, float delay = 0.0f);

  // Leaves t unclamped so that the overshoot curve can pass the goal: from 0 to 100, a value of
  // 1.088 gives 108.8.
  static float lerpNoClamp(float start, float end, float t) { return start + (end - start) * t; }
  static engine::Vector3 lerpNoClamp(engine::Vector3 start, engine::Vector3 end, float t) {
    return start + (end - start) * t;
  }

 private:
  // Picks the component that owns a coroutine.
  static engine::Component& Runner(engine::Component* script);
  static engine::Routine doStandardLerp(float time, LerpAction lerpAction, Completion completion, Curve shape);
  static engine::Routine afterFrames(int frames, Completion completion);
  static engine::Routine afterDelay(float delay, Completion completion);
};

}  // namespace VirtualKeyboard
