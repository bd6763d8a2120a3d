/*
 * Plays a named state and waits for its end, and optionally for a fraction of it, with routines
 * started on this component itself rather than on a shared instance. Both overloads first go
 * through the common start helper and wait only if it returns true.
 */
#include "core/animation/AnimationRuntimeHandler.h"

#include "core/animation/AnimatorPlayback.h"

namespace MiniGameSystem::Utilities {

namespace {
constexpr std::string_view kCaller = "AnimationRuntimeHandler";
// AnimationController passes its speed under "AnimationSpeed" instead, so an animator set up for
// one class does not necessarily respond to the other's speed.
constexpr std::string_view kSpeedParameter = "Direction";
}  // namespace

// The third argument's type picks the overload: a callback selects this one, a number the one
// below, where it is the fraction to wait for.
void AnimationRuntimeHandler::PlayAnimationNamed(std::string_view name, engine::Animator* animator,
                                                 std::function<void()> action, float speed) {
  if (!AnimatorPlayback::Start(kCaller, name, animator, kSpeedParameter, speed, action, {})) return;
  StartCoroutine(WaitUntilAnimFinish(std::string(name), animator, std::move(action)));
}

void AnimationRuntimeHandler::PlayAnimationNamed(std::string_view animationName, engine::Animator* animator,
                                                 float animationPercentage, std::function<void()> onAnimationFinished,
                                                 std::function<void()> onPercentageReached, float animationSpeed) {
  if (!AnimatorPlayback::Start(kCaller, animationName, animator, kSpeedParameter, animationSpeed, onAnimationFinished,
                               onPercentageReached))
    return;
  // Both routines wait separately on the same state, so the name is copied into each. At a
  // percentage of 0.5 the first waits for half the state's length, while the second still waits
  // for all of it.
  const std::string name(animationName);
  StartCoroutine(WaitUntilPercentageReached(name, animator, animationPercentage, std::move(onPercentageReached)));
  StartCoroutine(WaitUntilAnimFinish(name, animator, std::move(onAnimationFinished)));
}

engine::Routine AnimationRuntimeHandler::WaitUntilAnimFinish(std::string name, engine::Animator* animator,
                                                             std::function<void()> action) {
  return AnimatorPlayback::WaitForFraction(std::move(name), animator, 1.0f, std::move(action));
}

engine::Routine AnimationRuntimeHandler::WaitUntilPercentageReached(std::string name, engine::Animator* animator,
                                                                    float percentage, std::function<void()> action) {
  return AnimatorPlayback::WaitForFraction(std::move(name), animator, percentage, std::move(action));
}

}  // namespace MiniGameSystem::Utilities
