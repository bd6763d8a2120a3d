/*
 * Gives the shared drag tool the scaler's input hook-up and roll. OnArrived starts listening to
 * drags, Tilt turns the tool's place into a roll angle, and RotateDevice puts it on the moving
 * object each frame after the first drag.
 */
#include "minigames/tooth_repair/DentistToolController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

namespace {
constexpr float RestAngle = -90.0f;  // the scaler's roll at the centre of its bounds
}

DentistToolController::DentistToolController() : DentistTool(+1.0f) {}

void DentistToolController::Init() {
  DentistTool::Init();
  // Tilt replaces only z, so x and y keep the angles read here.
  _targetRot = transform().localEulerAngles();
}

void DentistToolController::OnArrived() {
  if (engine::GameObject* collider = _collider.Get()) collider->SetActive(true);
  if (GenericInputHandler* input = _inputHandler.Get())
    input->OnDrag.Add(static_cast<DentistTool*>(this), &DentistTool::Move);
  _isEnable = true;
  _isMoved = false;
}

void DentistToolController::ControlDeactivate() {
  // Takes off the same object and method pair that OnArrived added, so drags no longer reach the
  // scaler as it leaves.
  if (GenericInputHandler* input = _inputHandler.Get())
    input->OnDrag.Remove(static_cast<DentistTool*>(this), &DentistTool::Move);
  SlideOut();
}

// With the default clamp of 30 the roll runs from -60 at _xMin through -90 at the centre to -120
// at _xMax.
void DentistToolController::Tilt(float fraction) { _targetRot.z = fraction * _xAngleClamp + RestAngle; }

void DentistToolController::RotateDevice() {
  if (engine::GameObject* moving = _movingObject.Get()) moving->transform().SetLocalEulerAngles(_targetRot);
}

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
