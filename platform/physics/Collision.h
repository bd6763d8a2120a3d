#pragma once
// The record a solid contact callback receives, seen from the receiving side:
// everything in it describes the other collider.
#include <array>
#include <span>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 1, 0};  // from the other collider towards the receiving one
  float separation = 0;     // negative while penetrating
};

struct Collision {
  Weak<Collider> collider;    // the other collider
  Weak<Rigidbody> rigidbody;  // its attached body, if any
  Weak<GameObject> gameObject;
  Weak<Transform> transform;  // of its body when there is one, else of the collider
  // The other side's velocity minus the receiving side's, before the contact resolves.
  Vector3 relativeVelocity{0, 0, 0};

  int contactCount() const { return _contactCount; }
  // An index out of range reads a default contact.
  const ContactPoint& GetContact(int index) const {
    static const ContactPoint none{};
    return index >= 0 && index < _contactCount ? _contacts[static_cast<std::size_t>(index)] : none;
  }
  // Empty on exit.
  std::span<const ContactPoint> contacts() const { return {_contacts.data(), static_cast<std::size_t>(_contactCount)}; }
  void AddContact(const ContactPoint& c) {
    if (_contactCount < static_cast<int>(_contacts.size())) _contacts[static_cast<std::size_t>(_contactCount++)] = c;
  }

 private:
  // One point per pair is what the narrow phase gives; inline so a callback costs no allocation.
  std::array<ContactPoint, 1> _contacts{};
  int _contactCount = 0;
};

}  // namespace engine
