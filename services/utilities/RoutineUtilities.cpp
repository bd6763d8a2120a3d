/*
 * Each public helper packs its arguments into a small coroutine, starts it on the given component
 * and hands back the handle from StartCoroutine. The coroutine suspends on one wait object and,
 * once resumed, runs the callback. An empty callback is allowed: the wait still takes place and
 * nothing follows it.
 */
#include "services/utilities/RoutineUtilities.h"

#include <utility>

#include "platform/engine/Component.h"

namespace Zembrio::Orvelle {

namespace {

// The parameters are taken by value so that the coroutine frame owns them; a reference could
// dangle once the starting call has returned.
engine::Routine AfterRealSeconds(float time, std::function<void()> onComplete) {
  co_await engine::WaitRealSeconds{time};
  if (onComplete) onComplete();
}

engine::Routine AfterSeconds(float time, std::function<void()> onComplete) {
  co_await engine::WaitSeconds{time};
  if (onComplete) onComplete();
}

engine::Routine AfterCondition(std::function<bool()> condition, std::function<void()> onComplete) {
  co_await engine::WaitUntil{std::move(condition)};
  if (onComplete) onComplete();
}

}  // namespace

engine::RoutineHandle RoutineUtilities::DoAfterSecondsRealtime(engine::Component& component, float time,
                                                               std::function<void()> onComplete) {
  return component.StartCoroutine(AfterRealSeconds(time, std::move(onComplete)));
}

engine::RoutineHandle RoutineUtilities::DoAfterSeconds(engine::Component& component, float time,
                                                       std::function<void()> onComplete) {
  return component.StartCoroutine(AfterSeconds(time, std::move(onComplete)));
}

engine::RoutineHandle RoutineUtilities::DoAfterCondition(engine::Component& component, std::function<bool()> condition,
                                                         std::function<void()> onComplete) {
  // An empty condition counts as already true; calling an empty std::function would throw
  // std::bad_function_call.
  if (!condition) condition = [] { return true; };
  return component.StartCoroutine(AfterCondition(std::move(condition), std::move(onComplete)));
}

}  // namespace Zembrio::Orvelle
