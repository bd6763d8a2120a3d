#pragma once
// A gap in the boxer's teeth: the size of implant it takes, its ghost preview,
// its trigger that implants of that size meet, and the tooth shown once filled.
#include "minigames/common/Wiring.h"
#include "minigames/tooth_repair/ObjectPlacesController.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

class ObjectPlace;

// The gap's trigger collider object; implants find their gap through it.
class ObjectPlaceTrigger : public engine::Component {
 public:
  ObjectPlaceTrigger() : Component(NoUpdates{}) {}
  void Init(ObjectPlace& objectPlace) { _objectPlace = &objectPlace; }
  ObjectPlace* GetObjectPlace() const { return _objectPlace.Get(); }

 private:
  engine::Weak<ObjectPlace> _objectPlace;
};

class ObjectPlace : public engine::Component, public Common::WiredComponent {
 public:
  ObjectPlace() : Component(NoUpdates{}) {}

  // ---- set with the template ----
  engine::Weak<engine::GameObject> _ghostObject;
  engine::Weak<engine::GameObject> _tooth;
  engine::Weak<ObjectPlaceTrigger> _objectPlaceTrigger;
  engine::Weak<engine::Transform> _placeParent;  // not read
  ObjectType _typeOfPlace = ObjectType::Default;

  ObjectPlaceTrigger* GetObjectPlaceTrigger() const { return _objectPlaceTrigger.Get(); }
  ObjectType TypeOfPlace() const { return _typeOfPlace; }
  engine::GameObject* Tooth() const { return _tooth.Get(); }
  bool IsFull() const { return _isFull; }
  engine::Transform* PlaceParent() const { return _placeParent.Get(); }
  // An implant is on its way in: no other may take the gap meanwhile.
  bool IsClaimed() const { return _isClaimed; }

  void Init();
  void PlaceObjectOnThis() { _isFull = true; }
  void Claim() { _isClaimed = true; }
  void GhostShow();
  void GhostHide();
  void TriggerActivate();
  void TriggerDeactivate();

  void ReportWiring(Common::WiringReport& report) override;

 private:
  bool _isFull = false;
  bool _isClaimed = false;
};

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
