/*
 * Builds small physics scenes and turns the callbacks they cause into lines of text. Objects are
 * made and placed first, then given colliders and bodies by helpers that return references, so a
 * test can go on changing them. Stepping the world makes the recorders append to a log the test
 * owns, which it compares in order and clears between phases.
 */
#pragma once
// Small pieces the physics tests share: a callback recorder and scene builders.
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace physics_test {

using namespace engine;

inline constexpr float kDt = 0.02f;  // one frame = one fixed step at the default fixed delta

// Writes "<object> <Callback> <other object>" for every callback it hears.
class Recorder : public Component {
 public:
  // The log is borrowed and must outlive the component. Recorders may share one, which then also
  // shows the order of their callbacks.
  explicit Recorder(std::vector<std::string>* log) : _log(log) {}
  void OnTriggerEnter(Collider& other) override { Write("TriggerEnter", other.gameObject().name()); }
  void OnTriggerStay(Collider& other) override { Write("TriggerStay", other.gameObject().name()); }
  void OnTriggerExit(Collider& other) override { Write("TriggerExit", other.gameObject().name()); }
  void OnCollisionEnter(const Collision& c) override { Write("CollisionEnter", c.gameObject->name()); }
  void OnCollisionStay(const Collision& c) override { Write("CollisionStay", c.gameObject->name()); }
  void OnCollisionExit(const Collision& c) override { Write("CollisionExit", c.gameObject->name()); }

 private:
  // The recorder's own object comes first, so the same contact reads the other way round from the
  // other side.
  void Write(const char* what, const std::string& other) { _log->push_back(name() + " " + what + " " + other); }
  std::vector<std::string>* _log;
};

inline GameObject& MakeObject(World& world, const std::string& name, Vector3 position) {
  GameObject& go = world.CreateObject(name);
  go.transform().SetPosition(position);
  return go;
}

inline BoxCollider& AddBox(GameObject& go, Vector3 size, bool trigger = false) {
  auto& box = go.AddComponent<BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  return box;
}

inline SphereCollider& AddSphere(GameObject& go, float radius, bool trigger = false) {
  auto& sphere = go.AddComponent<SphereCollider>();
  sphere.radius = radius;
  sphere.isTrigger = trigger;
  return sphere;
}

inline Rigidbody& AddKinematic(GameObject& go) {
  auto& body = go.AddComponent<Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  return body;
}

inline void StepFrames(World& world, int frames) {
  // Time advances one fixed step at a time, not in one long step: 50 frames make one second.
  for (int i = 0; i < frames; ++i) world.Step(kDt);
}

}  // namespace physics_test
