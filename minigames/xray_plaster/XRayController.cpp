/*
 * Moves the device in two stages that meet in the target transform: Control_OnDrag writes it from
 * _targetPos, and Control_Update reads it to move the model. Control_Activate must come before the
 * first drag, because it fills _targetPos from the scene.
 */
#include "minigames/xray_plaster/XRayController.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts {

void XRayController::Control_Activate() {
  engine::Transform* model = _modelTransform.Get();
  engine::Transform* target = _targetTransform.Get();
  // Starting the target on the model keeps the device still until the first drag.
  if (model && target) target->SetLocalPosition(model->localPosition());
  if (target) _targetPos = target->localPosition();
  OnUpdate.Add(this, &XRayController::Control_Update);
}

void XRayController::Control_DeActivate() { OnUpdate.Remove(this, &XRayController::Control_Update); }

void XRayController::Control_OnDrag(engine::PointerEventData& data) {
  // By default a drag of 100 pixels adds 0.6 units, so x goes from -2.0 to -1.4. Clamping the
  // stored value means that a drag back from a bound takes effect at once.
  _targetPos.x = std::clamp(_targetPos.x + data.delta.x * _xSteepSize, _xMin, _xMax);
  _targetPos.y = std::clamp(_targetPos.y + data.delta.y * _ySteepSize, _yMin, _yMax);
  if (engine::Transform* target = _targetTransform.Get()) target->SetLocalPosition(_targetPos);
}

void XRayController::Control_Update() {
  engine::Transform* model = _modelTransform.Get();
  engine::Transform* target = _targetTransform.Get();
  if (!model || !target) return;
  // A frame of 0.02 seconds at speed 8 closes 0.16 of the gap. A frame of 0.2 seconds would give
  // 1.6, and the clamp to 1 stops the model from overshooting the target.
  const float share = std::clamp(engine::Time::deltaTime() * _smoothSpeed, 0.0f, 1.0f);
  const engine::Vector3 from = model->localPosition();
  model->SetLocalPosition(from + (target->localPosition() - from) * share);
}

void XRayController::ReportWiring(Common::WiringReport& report) {
  report.Need("_modelTransform", static_cast<bool>(_modelTransform));
  report.Need("_targetTransform", static_cast<bool>(_targetTransform));
}

}  // namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts
