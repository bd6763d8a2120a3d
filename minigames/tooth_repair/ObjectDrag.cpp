/*
 * Turns touch events into the carrying of one implant. Init stores the implant, the camera and the
 * resting place, and ControlActivate starts listening. A selection that gets past the lock sets
 * _selected, which OnDrag and OnReleased both require; release clears it and sends the implant
 * home.
 */
#include "minigames/tooth_repair/ObjectDrag.h"

#include "core/input/InputPositionUtil.h"
#include "minigames/common/DelayedCall.h"
#include "minigames/tooth_repair/Controller.h"
#include "minigames/tooth_repair/PlaceableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

void ObjectDrag::Init(PlaceableObject& placeableObject) {
  _placeableObject = &placeableObject;
  Controller* controller = Controller::Instance();
  _cam = controller ? controller->GameCamera() : nullptr;
  if (!_cam) engine::Debug::LogWarningFormat("ObjectDrag {}: no game camera, drags are ignored", name());
  // Taken as the place to return to, so Init must run while the implant lies at rest.
  _initPos = transform().localPosition();
  _selected = false;
}

void ObjectDrag::ControlActivate() {
  GenericInputHandler* input = _inputHandler.Get();
  if (!input) return;
  input->OnSelect.Add(this, &ObjectDrag::OnSelected);
  input->OnRelease.Add(this, &ObjectDrag::OnReleased);
  input->OnDrag.Add(this, &ObjectDrag::OnDrag);
}

void ObjectDrag::ControlDeactivate() {
  GenericInputHandler* input = _inputHandler.Get();
  if (!input) return;
  input->OnSelect.Remove(this, &ObjectDrag::OnSelected);
  input->OnRelease.Remove(this, &ObjectDrag::OnReleased);
  input->OnDrag.Remove(this, &ObjectDrag::OnDrag);
}

void ObjectDrag::OnSelected(engine::PointerEventData& /*data*/) {
  // The lock runs on time, not on release. With the default 0.35 seconds, a touch at 0.3 after the
  // last selection is ignored, and if the implant was let go in between, that touch's drags do
  // nothing either.
  if (_selectionFuncIsBusy) return;
  _selectionFuncIsBusy = true;
  if (PlaceableObject* implant = _placeableObject.Get()) implant->OnSelected();
  Common::After(*this, _selectFuncDelayTime, [](ObjectDrag& drag) { drag._selectionFuncIsBusy = false; });
  // Set after the implant's OnSelected, which reads Selected() to tell whether an earlier hold
  // never got its release.
  _selected = true;
}

void ObjectDrag::OnDrag(engine::PointerEventData& data) {
  if (!_selected) return;
  engine::Camera* cam = _cam.Get();
  if (!cam) return;
  const auto point =
      MiniGameSystem::Utilities::InputPositionUtil::ScreenToWorldPosition(data.position, *cam, _dragPlaneHeight);
  // No point on the plane for this finger position: the implant stays where it was.
  if (!point) return;
  _newPos = *point;
  // With the default bounds a point at x 1.2, z 1.0 becomes x 0.6, z 1.8.
  _newPos.x = engine::Clamp(_newPos.x, _minX, _maxX);
  _newPos.z = engine::Clamp(_newPos.z, _minZ, _maxZ);
  transform().SetPosition(_newPos);
}

void ObjectDrag::OnReleased(engine::PointerEventData& /*data*/) {
  if (!_selected) return;
  engine::Tween::MoveLocal(gameObject(), _initPos, _moveTime);
  if (PlaceableObject* implant = _placeableObject.Get()) implant->OnReleased();
  _selected = false;
}

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
