#pragma once
// A loose implant of one size: held, it lights the gaps of its size; brought
// onto one, it flies to its place in the mouth and the fitted tooth shows.
#include "minigames/common/Wiring.h"
#include "minigames/tooth_repair/ObjectPlacesController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

class ObjectDrag;
class ObjectPlace;
class PlaceableObject;

// The implant's trigger collider object: it meets the gaps' triggers.
class PlaceableObjectTrigger : public engine::Component {
 public:
  PlaceableObjectTrigger() : Component(NoUpdates{}) {}

  float _resetRotationTime = 0.2f;  // the turn to rotation zero at initialisation

  void Init(PlaceableObject& placeableObject);
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Weak<PlaceableObject> _placeableObject;
};

struct PlaceableObjectSettings {
  float _placeTime = 0.5f;  // the flight to the target, position and rotation
};

class PlaceableObject : public engine::Component, public PlaceableObjectSettings, public Common::WiredComponent {
 public:
  PlaceableObject() : Component(NoUpdates{}) {}

  // ---- set with the template ----
  engine::Weak<ObjectDrag> _objectDrag;
  engine::Weak<PlaceableObjectTrigger> _placableObjectTrigger;
  engine::Weak<engine::ParticleSystem> _placeParticle;
  engine::Weak<engine::BoxCollider> _collider;
  engine::Weak<engine::Transform> _targetTransform;
  ObjectType _typeOfObject = ObjectType::Default;

  ObjectType TypeOfObject() const { return _typeOfObject; }
  // On its way into a gap, or in it.
  bool IsPlaced() const { return _isPlaced; }

  void Init();
  void PhysicsActivate();
  void PhysicsDeactivate();
  void ActivateInteract();
  void DeactivateInteract();
  void OnSelected();
  void OnReleased();
  void OnPlaced(ObjectPlace& place);

  void ReportWiring(Common::WiringReport& report) override;

 private:
  bool _isPlaced = false;
};

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
