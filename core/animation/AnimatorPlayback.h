#pragma once
// What AnimationController and AnimationRuntimeHandler share: starting a named
// state with a speed parameter, and the routines that report its end or a
// fraction of it. The routines keep no reference to their host.
#include <functional>
#include <string>
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace MiniGameSystem::Utilities::AnimatorPlayback {

// Sets every float parameter called `speedParameter` to `speed` and plays the
// state on layer 0 from its start. Returns false, having called `finished` and
// then `percentage` (each when given), when the name is empty, the animator is
// missing or it has no such state on layer 0: there is nothing to wait for.
bool Start(std::string_view caller, std::string_view stateName, engine::Animator* animator,
           std::string_view speedParameter, float speed, const std::function<void()>& finished,
           const std::function<void()>& percentage);

// Waits until the state is current on layer 0, then its length times
// `fraction` in scaled seconds (the length at the state's current speed), then
// calls the action. Ends without calling it once the animator is destroyed.
// The handle is taken when the routine is made, so it may start later.
engine::Routine WaitForFraction(std::string stateName, engine::Weak<engine::Animator> target, float fraction,
                                std::function<void()> action);

}  // namespace MiniGameSystem::Utilities::AnimatorPlayback
