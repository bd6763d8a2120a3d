/*
 * Moves a tool in two steps: drags shift an unseen target within limits, and each update eases the
 * model towards it. The model therefore glides even when drag events come unevenly.
 */
#include "minigames/fix_my_varicosis/ToolMovement.h"

#include "minigames/stage_based/JoystickTool.h"
#include "platform/engine/Time.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts {

void ToolMovement::Control_Activate() {
  engine::Transform* model = _modelTransform.Get();
  engine::Transform* target = _targetTransform.Get();
  // Starts the target where the model stands now, so enabling control causes no jump.
  if (model && target) target->SetLocalPosition(model->localPosition());
  if (target) _targetPos = target->localPosition();
  OnUpdate.Add(this, &ToolMovement::Control_Update);
}

void ToolMovement::Control_DeActivate() { OnUpdate.Remove(this, &ToolMovement::Control_Update); }

void ToolMovement::Control_OnDrag(engine::PointerEventData& data) {
  engine::Transform* target = _targetTransform.Get();
  if (!target) return;
  // The finger's x drives local z and its y drives local x, matching the turned parent. At 0.0048
  // a pixel, 100 pixels right move the target 0.48; 300 from the centre would give 1.44 and stop
  // at 1.2. The clamped value is stored, so dragging back responds at once.
  _targetPos.z = engine::Clamp(_targetPos.z + data.delta.x * _xStepSize, _xMin, _xMax);
  _targetPos.x = engine::Clamp(_targetPos.x + data.delta.y * _yStepSize, _yMin, _yMax);
  target->SetLocalPosition(_targetPos);
}

void ToolMovement::Control_Update() {
  engine::Transform* model = _modelTransform.Get();
  engine::Transform* target = _targetTransform.Get();
  if (!model || !target) return;
  StageBased::FollowLocalTarget(*model, target->localPosition(), engine::Time::deltaTime(), _smoothSpeed);
}

void ToolMovement::ReportWiring(Common::WiringReport& report) {
  report.Need("_modelTransform", static_cast<bool>(_modelTransform));
  report.Need("_targetTransform", static_cast<bool>(_targetTransform));
}

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts
