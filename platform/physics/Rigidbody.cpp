/*
 * Turns pushes of four kinds into two sums, one of forces and one of velocity changes, which wait
 * for the physics step; pose calls go straight to the transform instead.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsSystem.h"

namespace engine {

void Rigidbody::OnEnable() { world().Get<PhysicsSystem>().Register(*this); }

void Rigidbody::OnDisable() {
  if (_system) _system->Unregister(*this);
  // A position remembered before the disable must not count as the previous one after enabling
  // again.
  _hasLastPosition = false;
}

Vector3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::SetPosition(Vector3 p) { transform().SetPosition(p); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::SetRotation(Quaternion q) { transform().SetRotation(q); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      _force += force;
      break;
    case ForceMode::Acceleration:
      // Scaled by mass because the sum is in newtons: acceleration 3 on mass 2 adds 6.
      _force += force * SafeMass();
      break;
    case ForceMode::Impulse:
      _velocityChange += force / SafeMass();
      break;
    case ForceMode::VelocityChange:
      _velocityChange += force;
      break;
  }
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
  const Vector3 p = position();
  const float dist = Distance(p, explosionPosition);
  float falloff = 1;
  if (explosionRadius > 0) {
    if (dist > explosionRadius) return;
    // Distance 4 of radius 10 leaves 0.6 of the force; the return above keeps this from going
    // negative.
    falloff = 1 - dist / explosionRadius;
  }
  // Only the direction uses the lowered centre; the fall-off keeps the real distance.
  Vector3 dir = Normalized(p - (explosionPosition - kUp * upwardsModifier));
  if (glm::dot(dir, dir) == 0) dir = kUp;
  AddForce(dir * (explosionForce * falloff), mode);
}

}  // namespace engine
