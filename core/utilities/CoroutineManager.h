#pragma once
// A lazily created scene object that hosts waiting routines, and the factories of
// the game's five waiting routines. Every routine advances on the frame loop and
// measures time with the scaled frame time.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Statics.h"

namespace MiniGameSystem::Utilities {

class CoroutineManager : public engine::Component {
  struct StaticState {
    engine::Weak<CoroutineManager> instance;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // The live instance; creates an object named "CoroutineManager" carrying one
  // when there is none. It belongs to the active scene and goes with it.
  static CoroutineManager& Instance();

  void Awake() override;
  void OnDestroy() override;

  // The routines hold no reference to the manager, so any host may run them.

  // Ends once `duration` seconds of scaled time have been counted, or as soon as
  // the predicate returns true. The frame it starts in counts, and it waits at
  // least one frame, even for a duration of 0.
  static engine::Routine WaitForSecondsCoroutine(float duration, std::function<bool()> interruptCondition = nullptr);
  // Ends after that many frames; at once for 0 or less.
  static engine::Routine WaitForFramesCoroutine(int delayInFrames);
  // WaitForSecondsCoroutine, then the action. The predicate shortens the wait; it
  // does not cancel the action.
  static engine::Routine RunDelayedCoroutine(float delayInSeconds, std::function<void()> action,
                                             std::function<bool()> interruptCondition = nullptr);
  static engine::Routine RunDelayedInFramesCoroutine(std::function<void()> action, int delayInFrames);
  // Calls lerpAction with 0 first, then once per frame (or physics step) with the
  // time fraction below 1, and last with exactly 1, then completedAction. When the
  // predicate turns true, completedAction runs without the final 1.
  static engine::Routine LerpCoroutine(std::function<void(float)> lerpAction, std::function<void()> completedAction,
                                       std::function<bool()> interruptCondition, float durationInSeconds,
                                       bool usePhysicsStep);
};

}  // namespace MiniGameSystem::Utilities
