/*
 * Adds the gum brush's own start, stop and turning to the shared drag tool. Once the slide in
 * ends, OnArrived takes the input and starts the animation and haptic. A drag then goes through
 * DentistTool::Move to Tilt, which only stores angles, and the base's Update has RotateAround
 * apply them. Init must come first, as Tilt overwrites just one axis of each stored rotation.
 */
#include "minigames/tooth_repair/DentistBrushController.h"

#include "core/feedback/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {
constexpr engine::Vector3 RestBrushAngles{-90.0f, 0.0f, -60.0f};
constexpr engine::Vector3 RestSphereAngles{0.0f, 90.0f, 90.0f};
constexpr float BrushRollOffset = -50.0f;
}  // namespace

DentistBrushController::DentistBrushController() : DentistTool(-1.0f) {}

void DentistBrushController::Init() {
  DentistTool::Init();
  _targetRot = RestBrushAngles;
  _targetSphereRot = RestSphereAngles;
}

void DentistBrushController::OnArrived() {
  if (GenericInputHandler* input = _inputHandler.Get()) {
    input->OnDrag.Add(static_cast<DentistTool*>(this), &DentistTool::Move);
    input->OnRelease.Add(this, &DentistBrushController::OnReleased);
  }
  _isEnable = true;
  // Update leaves the brush where the slide put it until the first drag sets this again.
  _isMoved = false;
  if (engine::Animator* animator = _brushAnim.Get()) animator->Play(WorkingState);
  if (engine::GameObject* sphere = _sphere.Get()) sphere->SetActive(true);
  VibrationManager::ContinuousHaptic(_hapticIntensity, _hapticSharpness, _hapticDuration, this, true);
}

void DentistBrushController::ControlDeactivate() {
  // The haptic is started for 99 seconds by default, so without this stop it could outlast the
  // stage.
  VibrationManager::StopContinuousHaptic();
  SlideOut();
}

// With _isMoved false, Update returns at once, which freezes both the following and the turning
// until the next drag.
void DentistBrushController::OnReleased(engine::PointerEventData& /*data*/) { _isMoved = false; }

void DentistBrushController::Tilt(float fraction) {
  // With the default clamp of 40, fraction 1 gives -10 degrees, 0 gives -50 and -1 gives -90.
  _targetRot.z = fraction * _zAngleClamp + BrushRollOffset;
  _targetSphereRot.x = fraction * _xAngleClamp;
}

void DentistBrushController::RotateAround() {
  if (engine::GameObject* brush = _dentBrush.Get()) brush->transform().SetLocalEulerAngles(_targetRot);
  if (engine::GameObject* collider = _collider.Get()) {
    const engine::Quaternion q = transform().rotation();
    collider->transform().SetRotation(engine::Euler(-q.x, q.y, q.z));
  }
  if (engine::GameObject* sphere = _sphere.Get()) sphere->transform().SetLocalEulerAngles(_targetSphereRot);
}

void DentistBrushController::ReportWiring(Common::WiringReport& report) {
  DentistTool::ReportWiring(report);
  report.Need("_dentBrush", static_cast<bool>(_dentBrush));
  report.Need("_brushAnim", static_cast<bool>(_brushAnim));
  report.Need("_sphere", static_cast<bool>(_sphere));
}

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
