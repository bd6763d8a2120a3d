/*
 * Moves the pincher in two modes that share one drag target. In Move mode Update eases the tool
 * towards the target; in Rotate mode the target's x and y become tilt, while OnMoved draws the jaw
 * along its local z. SnapToNail makes the switch when its tween ends, and RemoveNailCompletely
 * plays the exit.
 */
#include "minigames/nail_remove/PincherController.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::NailRemove_Minigame::NailRemoveScripts {

using engine::Vector3;

void PincherController::TakeDrags(bool on) {
  GenericInputHandler* input = _inputManager.Get();
  if (!input) return;
  // Both branches name the same receiver type and method, so Remove matches what Add registered.
  auto* self = static_cast<DragToolController*>(this);
  if (on)
    input->OnDrag.Add(self, &DragToolController::Move);
  else
    input->OnDrag.Remove(self, &DragToolController::Move);
}

void PincherController::OnMoved(engine::PointerEventData& data) {
  if (Type != ControllerType::Rotate) return;
  const float x = engine::Clamp(data.delta.x, -_pullDeltaLimit, _pullDeltaLimit);
  const float y = engine::Clamp(data.delta.y, -_pullDeltaLimit, _pullDeltaLimit);
  // The product is zero for a purely horizontal or vertical drag, so only diagonal movement pulls.
  // The absolute value makes all four diagonals count alike.
  _pickingValue += _stepSize * std::fabs(x * y);
  engine::GameObject* jaw = _pincher.Get();
  if (!jaw) return;
  Vector3 local = jaw->transform().localPosition();
  // The running total is subtracted on each drag, not just the newest share, so the pull speeds
  // up. With a scale of 1 and two drags adding 1 each, z goes from 0 to -1 and then to -3.
  local.z = (local.z - _pickingValue) * _pullScale;
  jaw->transform().SetLocalPosition(local);
  _pinchPositionZ = local.z;
}

void PincherController::Update() {
  if (!DragTool::_enabled) return;
  engine::GameObject* moving = _movingObject.Get();
  engine::Transform* target = _targetPosWithoutLerp.Get();
  if (!moving || !target) return;
  // The smoothing runs in both modes; only the free pincher moves by it.
  const Vector3 smoothed = engine::SmoothDamp(moving->transform().position(), target->position(), _velocity,
                                              SmoothTime(), engine::Time::deltaTime());
  if (Type == ControllerType::Move) {
    moving->transform().SetPosition(smoothed);
    return;
  }
  const Vector3 t = target->position();
  // A target at x 2, y 3 with 5 degrees per unit gives a pitch of 15 and a yaw of -10.
  moving->transform().SetEulerAngles({t.y * _tiltPerUnit, t.x * -_tiltPerUnit, 0.0f});
}

void PincherController::SnapToNail(engine::GameObject& nail) {
  // Drags stay off during the snap and return in the completion callback, which holds weak
  // references because the pincher or the nail may be gone by then.
  TakeDrags(false);
  engine::GameObject* moving = _movingObject.Get();
  if (!moving) return;
  engine::Weak<PincherController> self(this);
  engine::Weak<engine::GameObject> held(&nail);
  engine::Tween::MoveLocal(*moving, _nailSnapPoint, _snapSeconds).SetOnComplete([self, held] {
    PincherController* pincher = self.Get();
    if (!pincher) return;
    engine::GameObject* jaw = pincher->_pincher.Get();
    // As a child of the jaw, the nail follows each later change of the jaw's local z.
    if (engine::GameObject* n = held.Get(); n && jaw) n->transform().SetParent(&jaw->transform());
    // Rotate mode reads its tilt from this position, so zeroing it starts the tilt level.
    if (engine::Transform* target = pincher->_targetPosWithoutLerp.Get()) target->SetPosition({0.0f, 0.0f, 0.0f});
    pincher->TakeDrags(true);
    pincher->Type = ControllerType::Rotate;
  });
}

void PincherController::RemoveNailCompletely() {
  Dispose();
  engine::GameObject* jaw = _pincher.Get();
  if (!jaw) return;
  engine::Weak<PincherController> self(this);
  engine::Tween::MoveLocalZ(*jaw, _outZ, _outSeconds).SetEase(engine::EaseType::OutExpo).SetOnComplete([self] {
    PincherController* pincher = self.Get();
    engine::GameObject* j = pincher ? pincher->_pincher.Get() : nullptr;
    if (!j) return;
    // The sideways exit starts from the first tween's completion, so the nail is drawn clear
    // before it is carried off.
    engine::Tween::MoveLocalX(*j, pincher->_awayX, pincher->_awaySeconds).SetDelay(pincher->_awayDelay);
  });
}

void PincherController::ReportWiring(Common::WiringReport& report) {
  TransientDragTool::ReportWiring(report);
  report.Need("_pincher", static_cast<bool>(_pincher));
}

}  // namespace MiniGames::NailRemove_Minigame::NailRemoveScripts
