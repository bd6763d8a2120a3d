/*
 * A touch on the pole's own pick collider subscribes Move to the drag event; drags go to
 * DragTarget, and Update calls FollowTarget each frame. A release unsubscribes Move and, unless
 * the pole is snapped, tweens the target home and raises reverseFlag for a while, which makes
 * MoveToPos and RotateLocal do nothing. MoveToPos is what marks the pole snapped and raises
 * OnSnap. Start must run before the first touch, since it subscribes the handlers and records the
 * rest pose.
 */
#include "minigames/electricity_grounding/ElectroPoleController.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts {

using Common::DragAxes;

ElectroPoleController::ElectroPoleController()
    : DragTool(DragAxes::Two(Common::DragSpace::Local, DragAxes::Axis::X, 1.0f, DragAxes::Axis::Y, 1.0f)) {}

void ElectroPoleController::Start() {
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnSelect.Add(this, &ElectroPoleController::OnPointerDown);
    input->OnRelease.Add(this, &ElectroPoleController::OnPointerUp);
  }
  if (engine::Transform* target = _targetPosWithoutLerp.Get()) _startPos = target->localPosition();
  if (engine::Transform* pivot = _objectToRotate.Get()) _startRot = pivot->localEulerAngles();
}

void ElectroPoleController::Update() { MoveTargetWithLerp(); }

void ElectroPoleController::MoveTargetWithLerp() { FollowTarget(engine::Time::deltaTime()); }

// The id comparison keeps one pole from reacting to another's collider: with id 1, a hit whose
// raycastForID is 0 gives false, and so does a hit on an object without the marker.
bool ElectroPoleController::HitsOwnPick(engine::Vector2 screen) const {
  const engine::Camera* camera = _camera.Get();
  if (!camera) return false;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit)) return false;
  engine::Transform* hitTransform = hit.collider ? &hit.collider->transform() : nullptr;
  const PoleRaycastingCollider* pick =
      hitTransform ? hitTransform->gameObject().GetComponent<PoleRaycastingCollider>() : nullptr;
  return pick && pick->raycastForID == id;
}

void ElectroPoleController::OnPointerDown(engine::PointerEventData& data) {
  if (!HitsOwnPick(data.position)) return;
  if (_isSnapped) {
    // Only z returns to its start value; x and y stay with the drag. Clearing _isSnapped lets the
    // next release slide the pole home.
    if (engine::Transform* target = _targetPosWithoutLerp.Get())
      engine::Tween::MoveLocalZ(target->gameObject(), _startPos.z, _liftSeconds);
    _isSnapped = false;
  }
  if (GenericInputHandler* input = _inputManager.Get()) input->OnDrag.Add(this, &ElectroPoleController::Move);
}

void ElectroPoleController::Move(engine::PointerEventData& data) { DragTarget(data.delta); }

// Releases also arrive for touches that missed this pole, so an unsnapped pole goes through the
// same return then.
void ElectroPoleController::OnPointerUp(engine::PointerEventData& /*data*/) {
  if (GenericInputHandler* input = _inputManager.Get()) input->OnDrag.Remove(this, &ElectroPoleController::Move);
  if (_isSnapped) return;
  engine::Weak<ElectroPoleController> self(this);
  // The flag goes up after a delay, so a MoveToPos just after the release can still snap the pole.
  // _reverseDelay must stay below _returnSeconds plus _reverseHold, or the flag would be cleared
  // first and then stay set.
  engine::Tween::DelayedCall(gameObject(), _reverseDelay, [self] {
    if (ElectroPoleController* pole = self.Get()) pole->reverseFlag = true;
  });
  engine::Transform* target = _targetPosWithoutLerp.Get();
  if (!target) return;
  engine::Tween::MoveLocal(target->gameObject(), _startPos, _returnSeconds).SetOnComplete([self] {
    ElectroPoleController* pole = self.Get();
    if (!pole) return;
    engine::Tween::DelayedCall(pole->gameObject(), pole->_reverseHold, [self] {
      if (ElectroPoleController* p = self.Get()) p->reverseFlag = false;
    });
  });
}

void ElectroPoleController::MoveToPos(engine::Vector3 position, engine::Vector3 /*rotation*/) {
  if (reverseFlag) return;
  if (engine::Transform* target = _targetPosWithoutLerp.Get())
    engine::Tween::MoveLocal(target->gameObject(), position, _snapSeconds);
  // Must be set before OnSnap goes out, because CheckSnaps reads it through SnapCondition while
  // handling the event.
  _isSnapped = true;
  if (engine::GameObject* hint = arrow.Get()) hint->SetActive(false);
  OnSnap.Raise();
}

void ElectroPoleController::RotateLocal(engine::Vector3 rotation) {
  if (reverseFlag) return;
  if (engine::Transform* pivot = _objectToRotate.Get())
    engine::Tween::RotateLocal(pivot->gameObject(), rotation, _tiltSeconds);
}

// Unlike RotateLocal, this ignores reverseFlag, so a pole can straighten while it slides home.
void ElectroPoleController::RotateToolBack() {
  if (engine::Transform* pivot = _objectToRotate.Get())
    engine::Tween::RotateLocal(pivot->gameObject(), _startRot, _tiltSeconds);
}

// Move is removed too, since a drag may still be under way. Afterwards a touch can no longer lift
// a snapped pole.
void ElectroPoleController::StopInput() {
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnSelect.Remove(this, &ElectroPoleController::OnPointerDown);
    input->OnRelease.Remove(this, &ElectroPoleController::OnPointerUp);
    input->OnDrag.Remove(this, &ElectroPoleController::Move);
  }
}

}  // namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts
