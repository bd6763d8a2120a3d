/*
 * Keeps one live host object for waiting routines and builds those routines as coroutines that
 * suspend until the next frame or physics step. The host is made on first request and recorded in
 * class-level state by Awake, and OnDestroy gives that record up. The routines take their
 * callables by value, so these stay alive in the coroutine across each wait.
 */
#include "core/utilities/CoroutineManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace MiniGameSystem::Utilities {

CoroutineManager& CoroutineManager::Instance() {
  if (CoroutineManager* live = statics->instance.Get()) return *live;
  engine::GameObject& go = engine::World::Current().CreateObject("CoroutineManager");
  CoroutineManager& created = go.AddComponent<CoroutineManager>();  // Awake runs here and claims `instance`
  return created;
}

void CoroutineManager::Awake() {
  // A second instance destroys its own object and leaves the record alone, so the first one stays
  // the host.
  if (CoroutineManager* live = statics->instance.Get(); live && live != this) {
    world().Destroy(&gameObject());
    return;
  }
  statics->instance = this;
}

void CoroutineManager::OnDestroy() {
  // A duplicate being destroyed must not clear the record of the live instance.
  if (statics->instance.Get() == this) statics->instance.Reset();
}

engine::Routine CoroutineManager::WaitForSecondsCoroutine(float duration, std::function<bool()> interruptCondition) {
  float time = 0;
  while (true) {
    // Time is added before the wait and compared after it: with duration 0.1 and frames of 0.04
    // the sums are 0.04, 0.08, 0.12, so it ends after three frames. A predicate already true on
    // entry ends it with no wait.
    time += engine::Time::deltaTime();
    if (interruptCondition && interruptCondition()) co_return;
    co_await engine::NextFrame{};
    if (time >= duration) co_return;
  }
}

engine::Routine CoroutineManager::WaitForFramesCoroutine(int delayInFrames) {
  for (int counter = 0; counter < delayInFrames; ++counter) co_await engine::NextFrame{};
}

engine::Routine CoroutineManager::RunDelayedCoroutine(float delayInSeconds, std::function<void()> action,
                                                      std::function<bool()> interruptCondition) {
  co_await WaitForSecondsCoroutine(delayInSeconds, std::move(interruptCondition));
  if (action) action();
}

engine::Routine CoroutineManager::RunDelayedInFramesCoroutine(std::function<void()> action, int delayInFrames) {
  for (int counter = 0; counter < delayInFrames; ++counter) co_await engine::NextFrame{};
  if (action) action();
}

engine::Routine CoroutineManager::LerpCoroutine(std::function<void(float)> lerpAction,
                                                std::function<void()> completedAction,
                                                std::function<bool()> interruptCondition, float durationInSeconds,
                                                bool usePhysicsStep) {
  if (!lerpAction) {
    engine::Debug::LogError("LerpCoroutine --> lerpAction cannot be null!");
    co_return;
  }
  float value = 0;
  // Handled apart because the step below divides by the duration; lerpAction gets only 1 here and
  // the predicate is not asked.
  if (durationInSeconds <= 0) {
    lerpAction(1);
    if (completedAction) completedAction();
    co_return;
  }
  while (true) {
    if (interruptCondition && interruptCondition()) {
      if (completedAction) completedAction();
      co_return;
    }
    lerpAction(value);
    // With duration 1 and frames of 0.4, value goes 0, 0.4, 0.8, 1.2; the last is passed on as
    // exactly 1, without asking the predicate again.
    value += engine::Time::deltaTime() / durationInSeconds;
    if (usePhysicsStep)
      co_await engine::WaitFixedStep{};
    else
      co_await engine::NextFrame{};
    if (value >= 1) {
      lerpAction(1);
      if (completedAction) completedAction();
      co_return;
    }
  }
}

}  // namespace MiniGameSystem::Utilities
