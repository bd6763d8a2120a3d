/*
 * Links colliders to the physics system and turns their fields and transform into world shapes.
 * Enabling registers a collider, which also puts it on its transform's watcher chain; pose and
 * field changes then only mark it as changed. The shape itself is remade lazily by RefreshShape,
 * which the geometric queries here reach through worldShape.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void Collider::OnEnable() { world().Get<PhysicsSystem>().Register(*this); }

void Collider::OnDisable() {
  if (_system) _system->Unregister(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Rigidbody* body = t->gameObject().GetComponent<Rigidbody>(); body && body->IsSimulated()) return body;
  return nullptr;
}

const WorldShape& Collider::worldShape() const {
  RefreshShape();
  return _shape;
}

void Collider::ShapeChanged() {
  if (_system) _system->NoteChanged(*this);
}

// The transform knows a single watcher, the head of the chain, so the head passes the change on to
// each collider of the object.
void Collider::OnPoseChanged() {
  for (Collider* c = this; c; c = c->_nextWatched)
    if (c->_system) c->_system->NoteChanged(*c);
}

void Collider::Watch() {
  Transform& t = transform();
  // Only colliders watch transforms.
  _nextWatched = static_cast<Collider*>(t.poseWatcher());
  t.SetPoseWatcher(this);
}

// The head is replaced in the transform itself; a collider further down is cut out by relinking
// the one before it.
void Collider::Unwatch() {
  Transform& t = transform();
  if (t.poseWatcher() == this) {
    t.SetPoseWatcher(_nextWatched);
  } else {
    for (Collider* c = static_cast<Collider*>(t.poseWatcher()); c; c = c->_nextWatched)
      if (c->_nextWatched == this) {
        c->_nextWatched = _nextWatched;
        break;
      }
  }
  _nextWatched = nullptr;
}

bool Collider::RefreshShape() const {
  const ShapeKey key{transform().poseStamp(), center.value(), Fields()};
  // The valid flag covers the first call, when the stored key is still a default that could happen
  // to match.
  if (_shapeValid && key == _shapeKey) return false;
  _shape = ComputeWorldShape();
  _shapeKey = key;
  _shapeValid = true;
  return true;
}

Bounds Collider::bounds() const {
  const WorldShape& s = worldShape();
  return Bounds::FromMinMax(s.boundsMin, s.boundsMax);
}

Vector3 Collider::ClosestPoint(Vector3 position) const { return ClosestPointOnShape(worldShape(), position); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  float distance = 0;
  Vector3 normal{0};
  if (!RaycastShape(worldShape(), ray, maxDistance, distance, normal)) return false;
  Rigidbody* body = attachedRigidbody();
  hit.collider = const_cast<Collider*>(this);
  hit.rigidbody = body;
  hit.transform = body ? &body->transform() : &transform();
  hit.point = ray.origin + Normalized(ray.direction) * distance;
  hit.normal = normal;
  hit.distance = distance;
  return true;
}

Vector3 Collider::AbsoluteScale() const { return glm::abs(transform().lossyScale()); }

Vector3 Collider::WorldCenter() const {
  // Most colliders sit at their object's origin; skip the matrix for them.
  const Vector3 c = center;
  return c == Vector3(0) ? transform().position() : transform().TransformPoint(c);
}

WorldShape BoxCollider::ComputeWorldShape() const {
  const Transform& t = transform();
  return WorldShape::Box(WorldCenter(), t.rotation(), size.value() * AbsoluteScale() * 0.5f);
}

WorldShape SphereCollider::ComputeWorldShape() const {
  const Vector3 s = AbsoluteScale();
  return WorldShape::Sphere(WorldCenter(), radius.value() * std::max({s.x, s.y, s.z}));
}

WorldShape CapsuleCollider::ComputeWorldShape() const {
  const Transform& t = transform();
  const Vector3 s = AbsoluteScale();
  const int axis = direction.value() >= 0 && direction.value() <= 2 ? direction.value() : 1;
  // With axis Y, radius 0.5, height 2 and scale (1, 3, 2), r is 0.5 * 2 = 1 and half is 2 * 3 / 2
  // - 1 = 2, so the capsule is 6 tall, caps included.
  const float r = std::abs(radius.value()) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float half = std::max(std::abs(height.value()) * s[axis] * 0.5f - r, 0.0f);
  Vector3 localAxis{0};
  localAxis[axis] = 1;
  const Vector3 worldAxis = t.rotation() * localAxis;
  const Vector3 c = WorldCenter();
  return WorldShape::Capsule(c - worldAxis * half, c + worldAxis * half, r);
}

}  // namespace engine
