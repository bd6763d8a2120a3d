#pragma once
// The step every joystick-steered tool of the stage games shares: a knob ratio
// maps to a target between two bounds, and the tool closes a share of the gap
// to its target each frame.
#include <cmath>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace MiniGames::StageBased {

// The target on one axis: the bounds' midpoint plus the ratio times half the range.
inline float JoystickAxisTarget(float a, float b, float ratio) {
  const float mid = (a + b) / 2.0f;
  return mid + ratio * std::abs(b - mid);
}

// One frame of following: Clamp01(deltaTime × factor) of the gap, in local space.
inline void FollowLocalTarget(engine::Transform& transform, engine::Vector3 target, float deltaTime, float factor) {
  const engine::Vector3 current = transform.localPosition();
  transform.SetLocalPosition(current + (target - current) * engine::Clamp01(deltaTime * factor));
}

}  // namespace MiniGames::StageBased
