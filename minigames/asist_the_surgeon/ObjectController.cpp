/*
 * Turns pointer events into the motion of one instrument. ControlActivate subscribes the three
 * handlers; a press makes the body kinematic and lifts it, drags place it directly, and the
 * release hands it back to gravity. _selected marks the time between press and release, and the
 * trigger zones read it to ignore a held instrument. InvokeEvent and MoveToSurgeonHand are called
 * from outside once it has been dropped.
 */
#include "minigames/asist_the_surgeon/ObjectController.h"

#include <algorithm>

#include "core/feedback/VibrationManager.h"
#include "core/input/InputPositionUtil.h"
#include "minigames/asist_the_surgeon/Controller.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

using MiniGameSystem::Managers::VibrationManager;

void ObjectController::Init() {
  _selected = false;
  Controller* controller = Controller::Instance();
  // The camera comes from the running controller, so that one must have registered its instance
  // before this call.
  _cam = controller ? controller->GameCamera() : nullptr;
  if (!_cam) engine::Debug::LogWarningFormat("ObjectController {}: no game camera, drags are ignored", name());
  _offset = engine::kUp * _yOffsetMultiplier;
}

void ObjectController::ControlActivate() {
  GenericInputHandler* input = _inputHandler.Get();
  if (!input) return;
  // Removed first so that a repeated activation never doubles the handlers.
  ControlDeactivate();
  input->OnSelect.Add(this, &ObjectController::OnSelected);
  input->OnRelease.Add(this, &ObjectController::OnReleased);
  input->OnDrag.Add(this, &ObjectController::OnDrag);
}

void ObjectController::ControlDeactivate() {
  GenericInputHandler* input = _inputHandler.Get();
  if (!input) return;
  input->OnSelect.Remove(this, &ObjectController::OnSelected);
  input->OnRelease.Remove(this, &ObjectController::OnReleased);
  input->OnDrag.Remove(this, &ObjectController::OnDrag);
}

void ObjectController::OnSelected(engine::PointerEventData& /*data*/) {
  // A press within 0.35 s of the last accepted one, by default, is dropped. _selected then stays
  // false, so the drag and release that follow it do nothing either.
  if (_selectionFuncIsBusy) return;
  _selectionFuncIsBusy = true;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
  // The body becomes kinematic before the lift, so gravity does not pull against the positions set
  // from here on.
  PhysicsDeactivate();
  // Not tied to an object, so it also ends a pick-up made just before a disable.
  engine::Weak<ObjectController> self(this);
  engine::Tween::DelayedCall(_selectFuncDelayTime, [self] {
    if (ObjectController* controller = self.Get()) controller->_selectionFuncIsBusy = false;
  });
  transform().SetPosition(transform().position() + _offset);
  _selected = true;
}

void ObjectController::OnDrag(engine::PointerEventData& data) {
  if (!_selected) return;
  engine::Camera* cam = _cam.Get();
  if (!cam) return;
  const engine::Vector3 current = transform().position();
  const auto point =
      MiniGameSystem::Utilities::InputPositionUtil::ScreenToWorldPositionZ(data.position, *cam, current.z);
  if (!point) return;
  // The lift is added before the clamp, so it cannot push the instrument past _maxY. With the
  // defaults, a point at (1.0, 3.0) gives x 0.6 and y 3.02; the depth is kept.
  _newPos.x = std::clamp(point->x, _minX, _maxX);
  _newPos.y = std::clamp(point->y + _offset.y, _minY, _maxY);
  _newPos.z = current.z;
  transform().SetPosition(_newPos);
}

void ObjectController::OnReleased(engine::PointerEventData& /*data*/) {
  if (!_selected) return;
  PhysicsActivate();
  _selected = false;
}

void ObjectController::PhysicsActivate() {
  engine::Rigidbody* body = _rigidbody.Get();
  if (!body) return;
  // Kinematic goes off before Continuous is set, and PhysicsDeactivate leaves Continuous before
  // turning kinematic on, so these two methods never combine the two.
  body->isKinematic = false;
  body->useGravity = true;
  body->collisionDetectionMode = engine::CollisionDetectionMode::Continuous;
}

void ObjectController::PhysicsDeactivate() {
  engine::Rigidbody* body = _rigidbody.Get();
  if (!body) return;
  body->collisionDetectionMode = engine::CollisionDetectionMode::ContinuousSpeculative;
  body->useGravity = false;
  body->isKinematic = true;
  // A held or resting instrument keeps no fall speed for its next drop.
  body->velocity = engine::Vector3(0);
  body->angularVelocity = engine::Vector3(0);
}

void ObjectController::InvokeEvent() { OnDragCompleted.Raise(*this, _objectType); }

void ObjectController::MoveToSurgeonHand() {
  engine::Transform* target = _targetPos.Get();
  if (!target) {
    engine::Debug::LogWarningFormat("ObjectController {}: no surgeon hand to move to", name());
    gameObject().SetActive(false);
    return;
  }
  // The move may outlast the instrument, so its completion holds the object weakly. The default
  // 0.2 s equals the controller's _waitForSnapDelay, so the tool in the hand appears about when
  // this object vanishes.
  engine::Weak<engine::GameObject> self(&gameObject());
  engine::Tween::Move(gameObject(), target->position(), _moveTime).SetOnComplete([self] {
    if (engine::GameObject* object = self.Get()) object->SetActive(false);
  });
}

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
