/*
 * Each callback override passes its argument on unchanged to the event of the same phase. Nothing
 * is filtered or stored, so listeners must tell the other objects apart themselves.
 */
#pragma once
// Turns the trigger and contact callbacks of its object into events, for code
// that is not on that object.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace MiniGameSystem::Utilities {

class CollisionDetector : public engine::Component {
 public:
  // The component works from physics callbacks alone, so it asks for no per-frame updates.
  CollisionDetector() : Component(NoUpdates{}) {}

  engine::Event<engine::Collider&> TriggerEntered;
  engine::Event<engine::Collider&> TriggerStayed;
  engine::Event<engine::Collider&> TriggerExited;
  // Contact events hand over the whole collision as const, where the trigger events give just the
  // other collider, which a listener may change.
  engine::Event<const engine::Collision&> CollisionEntered;
  engine::Event<const engine::Collision&> CollisionStayed;
  engine::Event<const engine::Collision&> CollisionExited;

  void OnTriggerEnter(engine::Collider& other) override { TriggerEntered.Raise(other); }
  void OnTriggerStay(engine::Collider& other) override { TriggerStayed.Raise(other); }
  void OnTriggerExit(engine::Collider& other) override { TriggerExited.Raise(other); }
  void OnCollisionEnter(const engine::Collision& collision) override { CollisionEntered.Raise(collision); }
  void OnCollisionStay(const engine::Collision& collision) override { CollisionStayed.Raise(collision); }
  void OnCollisionExit(const engine::Collision& collision) override { CollisionExited.Raise(collision); }
};

}  // namespace MiniGameSystem::Utilities
