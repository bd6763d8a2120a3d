#pragma once
// Marks a camera whose ray finds colliders for pointer events.
// The rule: the main camera casts even without one (a scene needs nothing for
// touches on colliders to work); a PhysicsRaycaster on it sets the layers it
// finds, and disabling it stops that camera's casts. Any other camera casts only
// while it carries an enabled PhysicsRaycaster. Casts of several cameras are
// ordered by camera depth (highest first), then by distance.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class PhysicsRaycaster : public Component {
 public:
  // Layers (bit i = layer i) whose colliders the ray finds.
  int eventMask = ~0;
  // Hits farther than this from the camera are ignored.
  float maxDistance = kInfinity;
};

}  // namespace engine
