#pragma once
// Angle readings and the frame-rate independent damping the tools share.
#include <cmath>

#include "platform/engine/Math.h"

namespace MiniGames::Common {

// An Euler angle read in [0, 360), brought to (-180, 180].
inline float SignedAngle(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }
inline engine::Vector3 SignedAngles(engine::Vector3 degrees) {
  return {SignedAngle(degrees.x), SignedAngle(degrees.y), SignedAngle(degrees.z)};
}

// The share of the way a damped value moves in one frame: 1 - e^(-factor × dt).
inline float DampenStep(float factor, float deltaTime) { return 1.0f - std::exp(-factor * deltaTime); }

// The tweaked tilt by a position: (tweak.x - amount × y, tweak.y - x × amount, tweak.z).
inline engine::Vector3 TweakedAngles(engine::Vector3 position, float amount, engine::Vector3 tweak) {
  return {tweak.x - amount * position.y, tweak.y - position.x * amount, tweak.z};
}

}  // namespace MiniGames::Common
