#pragma once
// A simple rigid body: moves its object under gravity, forces and impulses
// each physics step (semi-implicit Euler), or follows MovePosition/MoveRotation
// and the transform when kinematic. Colliders on its object and children move
// with it, and a trigger needs a body on at least one side to report.
#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class PhysicsSystem;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Freeze flags: world-axis components of the velocity or angular velocity held at zero.
enum RigidbodyConstraints : int {
  kConstraintsNone = 0,
  kFreezePositionX = 1 << 1,
  kFreezePositionY = 1 << 2,
  kFreezePositionZ = 1 << 3,
  kFreezeRotationX = 1 << 4,
  kFreezeRotationY = 1 << 5,
  kFreezeRotationZ = 1 << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

// Kept for the game's settings; detection is always discrete at each step.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

class Rigidbody : public Component {
 public:
  // No per-frame calls: the physics system moves the body.
  Rigidbody() : Component(NoUpdates{}) {}
  float mass = 1;  // values below 1e-7 count as 1e-7
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  Vector3 velocity{0, 0, 0};
  Vector3 angularVelocity{0, 0, 0};  // radians per second, world axes
  float maxAngularVelocity = 7;
  int constraints = kConstraintsNone;
  CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

  // The object's pose; setting it teleports.
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);

  // Forces and impulses are gathered and act on the velocity at the next step.
  // Kinematic bodies ignore them.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  // A push away from `explosionPosition` shifted down by `upwardsModifier`,
  // fading linearly to nothing at `explosionRadius` from the body's position
  // (none beyond it; a radius of 0 means no fall-off).
  void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                         float upwardsModifier = 0, ForceMode mode = ForceMode::Force);
  // The pose the body takes at the next step; a kinematic body's contacts see
  // the implied velocity.
  void MovePosition(Vector3 p) { _movePosition = p; }
  void MoveRotation(Quaternion q) { _moveRotation = glm::normalize(q); }

  // Enabled and active, so simulated and counted as colliders' body.
  bool IsSimulated() const { return _registration != 0; }

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class PhysicsSystem;
  float SafeMass() const { return mass > 1e-7f ? mass : 1e-7f; }

  Vector3 _force{0, 0, 0};           // newtons, applied over the step
  Vector3 _velocityChange{0, 0, 0};  // applied at once at the step
  std::optional<Vector3> _movePosition;
  std::optional<Quaternion> _moveRotation;
  Vector3 _stepVelocity{0, 0, 0};  // the velocity contacts see
  Vector3 _lastPosition{0, 0, 0};
  bool _hasLastPosition = false;
  PhysicsSystem* _system = nullptr;
  std::uint64_t _registration = 0;
  std::size_t _slot = 0;
};

}  // namespace engine
