#pragma once
// World-space collision shapes and the tests between them (narrow phase, ray
// casts, closest points). Free of components, so they can be tested alone.
#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/engine/Ray.h"

namespace engine {

struct WorldShape {
  enum class Kind : std::uint8_t { Box, Sphere, Capsule };
  Kind kind = Kind::Sphere;
  Vector3 center{0, 0, 0};                         // box and sphere centre, capsule midpoint
  Vector3 axes[3] = {kRight, kUp, kForward};       // box orientation, unit vectors
  Vector3 halfExtents{0, 0, 0};                    // box
  float radius = 0;                                // sphere and capsule
  Vector3 segment0{0, 0, 0}, segment1{0, 0, 0};    // capsule core segment
  Vector3 boundsMin{0, 0, 0}, boundsMax{0, 0, 0};  // world AABB

  static WorldShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
  static WorldShape Sphere(Vector3 center, float radius);
  static WorldShape Capsule(Vector3 end0, Vector3 end1, float radius);
};

// How two shapes overlap. The normal points from the first shape to the second;
// moving the second by normal * depth separates them.
struct ShapeContact {
  Vector3 normal{0, 1, 0};
  float depth = 0;
  Vector3 point{0, 0, 0};
};

// True when the shapes overlap by more than touching; fills contact when given.
bool OverlapShapes(const WorldShape& a, const WorldShape& b, ShapeContact* contact = nullptr);

// Nearest point where the ray enters the shape within maxDistance. A ray that
// starts inside the shape does not hit it.
bool RaycastShape(const WorldShape& shape, const Ray& ray, float maxDistance, float& distance, Vector3& normal);

// The point of the shape nearest to `point` (the point itself when inside).
Vector3 ClosestPointOnShape(const WorldShape& shape, Vector3 point);

}  // namespace engine
