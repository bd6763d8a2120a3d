/*
 * Takes an implant from the first touch to its fitted place. ObjectDrag reports holds and
 * releases, which are passed on to the Controller; meanwhile the implant's trigger looks for a
 * free gap of the same size and hands it to OnPlaced. That claims the gap at once but tells the
 * Controller only when the flight ends, so for the length of the flight the gap is claimed and not
 * yet reported as placed.
 */
#include "minigames/tooth_repair/PlaceableObject.h"

#include "minigames/tooth_repair/Controller.h"
#include "minigames/tooth_repair/ObjectDrag.h"
#include "minigames/tooth_repair/ObjectPlace.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

void PlaceableObjectTrigger::Init(PlaceableObject& placeableObject) {
  _placeableObject = &placeableObject;
  engine::Tween::Rotate(gameObject(), {0.0f, 0.0f, 0.0f}, _resetRotationTime);
}

void PlaceableObjectTrigger::OnTriggerEnter(engine::Collider& other) {
  PlaceableObject* implant = _placeableObject.Get();
  const auto* gapTrigger = other.GetComponent<ObjectPlaceTrigger>();
  // Other colliders lack an ObjectPlaceTrigger and are passed over.
  if (!implant || !gapTrigger) return;
  ObjectPlace* place = gapTrigger->GetObjectPlace();
  // A gap another implant is flying into is as good as full: two in one gap would leave another gap empty.
  if (!place || place->IsFull() || place->IsClaimed()) return;
  // A wrong size leaves the implant in the finger's hold, free to be carried on to another gap.
  if (place->TypeOfPlace() != implant->TypeOfObject()) return;
  implant->OnPlaced(*place);
}

void PlaceableObject::Init() {
  _isPlaced = false;
  if (ObjectDrag* drag = _objectDrag.Get()) drag->Init(*this);
  if (PlaceableObjectTrigger* trigger = _placableObjectTrigger.Get()) trigger->Init(*this);
}

void PlaceableObject::PhysicsActivate() {
  if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(true);
}

void PlaceableObject::PhysicsDeactivate() {
  if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(false);
}

void PlaceableObject::ActivateInteract() {
  if (ObjectDrag* drag = _objectDrag.Get()) drag->ControlActivate();
}

void PlaceableObject::DeactivateInteract() {
  if (ObjectDrag* drag = _objectDrag.Get()) drag->ControlDeactivate();
}

void PlaceableObject::OnSelected() {
  // The collider goes on before the Controller hears of the selection.
  PhysicsActivate();
  // A selection the drag already counts as held came without a release: the trigger may have been lost.
  if (ObjectDrag* drag = _objectDrag.Get(); drag && drag->Selected())
    if (PlaceableObjectTrigger* trigger = _placableObjectTrigger.Get()) trigger->gameObject().SetActive(true);
  if (Controller* controller = Controller::Instance()) controller->OnObjectSelected(*this);
}

void PlaceableObject::OnReleased() {
  if (Controller* controller = Controller::Instance()) controller->OnObjectReleased(*this);
}

void PlaceableObject::OnPlaced(ObjectPlace& place) {
  // Two gaps met in one step take the implant once.
  if (_isPlaced) return;
  _isPlaced = true;
  // Claimed before the flight starts, so a second implant that arrives during it is turned away by
  // OnTriggerEnter.
  place.Claim();
  if (PlaceableObjectTrigger* trigger = _placableObjectTrigger.Get()) trigger->gameObject().SetActive(false);
  PhysicsDeactivate();
  // Without this, lifting the finger in mid-flight would start the drag's glide back to the tray
  // position.
  DeactivateInteract();
  engine::Transform* target = _targetTransform.Get();
  // With no target of its own, the implant flies to the gap's position and rotation.
  if (!target) target = &place.transform();
  engine::Tween::Move(gameObject(), target->position(), _placeTime);
  engine::Weak<PlaceableObject> self(this);
  engine::Weak<ObjectPlace> gap(&place);
  // Move and turn both last _placeTime, so the end of the turn stands for the end of the whole
  // flight. Implant and gap are held weakly, and if either is gone by then, the Controller is not
  // told.
  engine::Tween::Rotate(gameObject(), target->eulerAngles(), _placeTime).SetOnComplete([self, gap] {
    PlaceableObject* implant = self.Get();
    ObjectPlace* into = gap.Get();
    if (!implant || !into) return;
    if (engine::ParticleSystem* particle = implant->_placeParticle.Get()) particle->Play();
    if (Controller* controller = Controller::Instance()) controller->OnObjectPlaced(*implant, *into);
  });
}

void PlaceableObject::ReportWiring(Common::WiringReport& report) {
  report.Need("_objectDrag", static_cast<bool>(_objectDrag));
  report.Need("_placableObjectTrigger", static_cast<bool>(_placableObjectTrigger));
  report.Need("_placeParticle", static_cast<bool>(_placeParticle));
  report.Need("_collider", static_cast<bool>(_collider));
  // Reported as needed, although OnPlaced can fall back on the gap's transform.
  report.Need("_targetTransform", static_cast<bool>(_targetTransform));
}

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
