/*
 * Moves the chest piece after the finger and tilts it by where it is. Initialize prepares the
 * entrance, and OnArrived then sets _initialized, which lets Update begin following. Selecting and
 * releasing tween the target's z between the pressed depth and the depth recorded on arrival,
 * while the following itself comes from the base tool.
 */
#include "minigames/stethoscope_master/StethoscopeController.h"

#include "core/feedback/VibrationManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts {

using Common::DragAxes;
using Common::DragSpace;
using MiniGameSystem::Managers::VibrationManager;

StethoscopeController::StethoscopeController()
    : DragToolController(DragAxes::Two(DragSpace::World, DragAxes::Axis::X, 1.0f, DragAxes::Axis::Y, 1.0f)) {}

void StethoscopeController::Initialize() {
  // The slide is filled in before the base Initialize runs, so it is in place when that call
  // starts.
  _entrance = Common::ToolSlide{Common::ToolSlide::Axis::X, false, 0.0f, _enterSeconds, 0.0f, engine::EaseType::Linear};
  _hasEntrance = true;
  DragToolController::Initialize();
}

void StethoscopeController::OnArrived() {
  // Recorded before PressOn moves anything, so its z is the unpressed depth that OnObjectRelease
  // returns to.
  if (engine::GameObject* moving = _movingObject.Get()) _initialPosition = moving->transform().position();
  _initialized = true;
  PressOn();
  if (engine::GameObject* ears = _ears.Get()) engine::Tween::MoveLocalZ(*ears, _earsLocalZ, _earsSeconds);
}

void StethoscopeController::PressOn() {
  engine::Transform* target = _targetPosWithoutLerp.Get();
  if (!target) return;
  const float intensity = _pressIntensity;
  const float sharpness = _pressSharpness;
  // The vibration waits for the move to finish, so it is felt on contact; its strength is copied,
  // leaving the callback independent of this component.
  engine::Tween::MoveZ(target->gameObject(), _pressZ, _pressSeconds).SetOnComplete([intensity, sharpness] {
    VibrationManager::TransientVibration(intensity, sharpness);
  });
}

void StethoscopeController::OnObjectSelected(engine::PointerEventData& /*data*/) { PressOn(); }

void StethoscopeController::OnObjectRelease(engine::PointerEventData& /*data*/) {
  engine::Transform* target = _targetPosWithoutLerp.Get();
  if (!target) return;
  // A quick tap can end while the press is still moving; without the cancel, two tweens would pull
  // z opposite ways.
  engine::Tween::Cancel(target->gameObject());
  engine::Tween::MoveZ(target->gameObject(), _initialPosition.z, _pressSeconds);
}

void StethoscopeController::Update() {
  if (!_initialized) return;
  FollowTarget(engine::Time::deltaTime());
  engine::GameObject* moving = _movingObject.Get();
  if (!moving) return;
  const engine::Vector3 p = moving->transform().position();
  // With the default values, a position of x 0.2 and y 0.3 gives a pitch of 195, a yaw of -12 and
  // a roll of 90 degrees.
  moving->transform().SetEulerAngles({p.y * _pitchPerY + _pitchOffset, p.x * _yawPerX, _roll});
}

void StethoscopeController::Dispose() {
  ReleaseFinger();
  engine::Tween::MoveX(gameObject(), _exitWorldX, _exitSeconds);
}

void StethoscopeController::ReportWiring(Common::WiringReport& report) {
  DragTool::ReportWiring(report);
  report.Need("_ears", static_cast<bool>(_ears));
}

}  // namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts
