#pragma once
// Colliders: the shapes the physics system tests for triggers, solid contacts
// and ray casts. A collider takes part while it is enabled and its object is
// active in the hierarchy; its world shape follows the object's transform
// (position, rotation, lossy scale) at every step and query. The shape is
// cached and made again only when the transform or a shape field changed; both
// tell the physics system, so steps and queries look only at what changed.
//
// Disabling a collider, or deactivating or destroying its object, sends no
// exit callback to either side: its pairs are forgotten. Enabled again while
// still overlapping, it enters again on the next physics step. Which pairs
// report, and to whom, is set out in PhysicsSystem.h. (No 2D colliders: no
// game scene needs them, and the engine has no 2D callbacks.)
#include <array>
#include <cstdint>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Transform.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Shapes.h"

namespace engine {

class Collider;
class PhysicsSystem;
class Rigidbody;

// A field the shape is made from: reads as its value, and a write tells the
// collider's physics system that the shape changed.
template <typename T>
class ShapeField {
 public:
  ShapeField(Collider& owner, T value) : _owner(owner), _value(value) {}
  ShapeField(const ShapeField&) = delete;
  ShapeField& operator=(const ShapeField& other) { return *this = other._value; }
  ShapeField& operator=(const T& value);
  operator const T&() const { return _value; }  // NOLINT(google-explicit-constructor): reads as the value
  const T& value() const { return _value; }
  friend bool operator==(const ShapeField& field, const T& value) { return field._value == value; }

 private:
  Collider& _owner;
  T _value;
};

class Collider : public Component, private PoseWatcher {
 public:
  bool isTrigger = false;
  ShapeField<Vector3> center{*this, Vector3(0)};  // in the object's local space

  // The body this collider moves with: the nearest enabled Rigidbody on its
  // object or a parent, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // World-space AABB of the shape (computed whether or not the collider is enabled).
  Bounds bounds() const;
  Vector3 ClosestPoint(Vector3 position) const;
  // This collider alone, whatever its layer or trigger flag.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

  virtual WorldShape ComputeWorldShape() const = 0;
  // ComputeWorldShape's result, from the cache while nothing it reads changed.
  const WorldShape& worldShape() const;

  void OnEnable() final;
  void OnDisable() final;
  // A shape field was written.
  void ShapeChanged();

 protected:
  // No per-frame calls: the physics system does a collider's work.
  Collider() : Component(NoUpdates{}) {}
  // The object's scale, as a non-negative vector.
  Vector3 AbsoluteScale() const;
  Vector3 WorldCenter() const;
  // The subclass's shape fields (unused ones zero), so the cache sees them change.
  using ShapeFields = std::array<float, 5>;
  virtual ShapeFields Fields() const = 0;

 private:
  friend class PhysicsSystem;
  // Makes the shape again when what it is made from changed; true when it did.
  bool RefreshShape() const;
  void OnPoseChanged() override;
  // The first collider of a transform watches it for the others too.
  void Watch();
  void Unwatch();
  struct ShapeKey {
    std::uint64_t pose = 0;
    Vector3 center{0, 0, 0};
    ShapeFields fields{};
    bool operator==(const ShapeKey&) const = default;
  };
  PhysicsSystem* _system = nullptr;
  std::uint64_t _registration = 0;  // unique per enable; 0 while not taking part
  std::size_t _slot = 0;
  mutable WorldShape _shape;
  mutable ShapeKey _shapeKey;
  mutable bool _shapeValid = false;
  // The physics step's cache of the body this collider moves with.
  Rigidbody* _body = nullptr;
  Collider* _nextWatched = nullptr;  // the next collider on this transform
  bool _moved = false;               // in the system's list of changed colliders
  std::uint32_t _entry = 0;          // the system's entry, and its static tree item
  std::uint32_t _item = 0;
};

template <typename T>
ShapeField<T>& ShapeField<T>::operator=(const T& value) {
  _value = value;
  _owner.ShapeChanged();
  return *this;
}

// A box of `size` (local units) around `center`.
class BoxCollider : public Collider {
 public:
  ShapeField<Vector3> size{*this, Vector3(1)};
  WorldShape ComputeWorldShape() const override;

 protected:
  ShapeFields Fields() const override { return {size.value().x, size.value().y, size.value().z, 0, 0}; }
};

// A sphere; under a non-uniform scale it grows by the largest scale component.
class SphereCollider : public Collider {
 public:
  ShapeField<float> radius{*this, 0.5f};
  WorldShape ComputeWorldShape() const override;

 protected:
  ShapeFields Fields() const override { return {radius, 0, 0, 0, 0}; }
};

// A capsule of total `height` along local axis `direction` (0 X, 1 Y, 2 Z). The
// radius scales by the larger of the two other scale components, the height by
// the one along the axis; a height below twice the radius gives a sphere.
class CapsuleCollider : public Collider {
 public:
  ShapeField<float> radius{*this, 0.5f};
  ShapeField<float> height{*this, 2.0f};
  ShapeField<int> direction{*this, 1};
  WorldShape ComputeWorldShape() const override;

 protected:
  ShapeFields Fields() const override { return {radius, height, static_cast<float>(direction), 0, 0}; }
};

}  // namespace engine
