#pragma once
// Steps frames until a condition holds, the one way every test waits for the game.
#include <functional>

#include "platform/engine/World.h"

namespace clinic::testing {

// Runs `frame` until `condition` holds: true, or false once `maxSeconds` of
// unscaled time have passed without it.
inline bool RunUntil(engine::World& world, const std::function<void()>& frame, const std::function<bool()>& condition,
                     double maxSeconds) {
  const double end = world.Time().unscaledTime + maxSeconds;
  while (!condition()) {
    if (world.Time().unscaledTime >= end) return false;
    frame();
  }
  return true;
}

// Runs `frame` for `seconds` of unscaled time.
inline void RunFor(engine::World& world, const std::function<void()>& frame, double seconds) {
  const double end = world.Time().unscaledTime + seconds - 1e-9;
  while (world.Time().unscaledTime < end) frame();
}

}  // namespace clinic::testing
