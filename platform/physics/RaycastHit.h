#pragma once
// What a ray cast reports, and the layer masks and trigger choice queries take.
#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Masks are bit sets of layers (bit n = layer n, layers 0..31).
inline constexpr int kAllLayers = ~0;
inline constexpr int kIgnoreRaycastLayer = 2;
// What a ray cast without a mask sees: every layer but "Ignore Raycast".
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

inline constexpr int LayerBit(int layer) { return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 1; }
inline constexpr bool LayerInMask(int layer, int mask) { return (LayerBit(layer) & mask) != 0; }

// Whether a query sees trigger colliders: per the system's setting, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
  Weak<Collider> collider;
  Weak<Rigidbody> rigidbody;  // the collider's attached body, if any
  Weak<Transform> transform;  // of the body when there is one, else of the collider
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;
};

}  // namespace engine
