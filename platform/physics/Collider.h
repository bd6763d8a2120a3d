#pragma once
// Colliders: the shapes the physics system tests for triggers, solid contacts
// and ray casts. A collider takes part while it is enabled and its object is
// active in the hierarchy; its world shape follows the object's transform
// (position, rotation, lossy scale) at every step and query.
//
// Disabling a collider, or deactivating or destroying its object, sends no
// exit callback to either side: its pairs are forgotten. Enabled again while
// still overlapping, it enters again on the next physics step. Which pairs
// report, and to whom, is set out in PhysicsSystem.h. (No 2D colliders: no
// game scene needs them, and the engine has no 2D callbacks.)
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Bounds.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Shapes.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;

class Collider : public Component {
 public:
  bool isTrigger = false;
  Vector3 center{0, 0, 0};  // in the object's local space

  // The body this collider moves with: the nearest enabled Rigidbody on its
  // object or a parent, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // World-space AABB of the shape (computed whether or not the collider is enabled).
  Bounds bounds() const;
  Vector3 ClosestPoint(Vector3 position) const;
  // This collider alone, whatever its layer or trigger flag.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

  virtual WorldShape ComputeWorldShape() const = 0;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  // The object's scale, as a non-negative vector.
  Vector3 AbsoluteScale() const;
  Vector3 WorldCenter() const;

 private:
  friend class PhysicsSystem;
  PhysicsSystem* _system = nullptr;
  std::uint64_t _registration = 0;  // unique per enable; 0 while not taking part
  std::size_t _slot = 0;
};

// A box of `size` (local units) around `center`.
class BoxCollider : public Collider {
 public:
  Vector3 size{1, 1, 1};
  WorldShape ComputeWorldShape() const override;
};

// A sphere; under a non-uniform scale it grows by the largest scale component.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  WorldShape ComputeWorldShape() const override;
};

// A capsule of total `height` along local axis `direction` (0 X, 1 Y, 2 Z). The
// radius scales by the larger of the two other scale components, the height by
// the one along the axis; a height below twice the radius gives a sphere.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
  WorldShape ComputeWorldShape() const override;
};

}  // namespace engine
