/*
 * Turns drag deltas into a clamped local tilt of this object and mirrors that tilt on two gauges.
 * Init must come before Activate, which subscribes the drag methods on the handler stored there.
 * Move writes the rotation and sets _isMoved; Update then passes the angles to the bars and tests
 * them for the snap. A release or a snap clears the flag, so the gauges rest until the next drag.
 */
#include "minigames/dental_tomography/TomographyController.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/common/Angles.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts {

using engine::Vector3;
using MiniGameSystem::Managers::VibrationManager;

using Common::SignedAngle;

Vector3 TomographyController::Angles() const { return Common::SignedAngles(transform().localEulerAngles()); }

void TomographyController::Init(GenericInputHandler& handler) {
  // The bars get the same limits Move clamps to, plus the starting angle, so arrow travel and head
  // travel cover one range.
  const Vector3 angles = Angles();
  if (BarController* bar = _barUpper.Get()) bar->Init(_xClampMin, _xClampMax, angles.x);
  if (BarController* bar = _barRight.Get()) bar->Init(_yClampMin, _yClampMax, angles.y);
  _inputHandler = &handler;
  _isEnable = false;
  _isMoved = false;
  _targetPosWithoutLerp = &transform();
}

void TomographyController::Activate() {
  _isEnable = true;
  _isMoved = false;
  if (GenericInputHandler* handler = _inputHandler.Get()) {
    handler->OnSelect.Add(this, &TomographyController::OnSelected);
    handler->OnDrag.Add(this, &TomographyController::Move);
    handler->OnRelease.Add(this, &TomographyController::OnReleased);
  }
}

void TomographyController::Deactivate() {
  _isEnable = false;
  _isMoved = false;
  if (GenericInputHandler* handler = _inputHandler.Get()) {
    handler->OnSelect.Remove(this, &TomographyController::OnSelected);
    handler->OnDrag.Remove(this, &TomographyController::Move);
    handler->OnRelease.Remove(this, &TomographyController::OnReleased);
  }
}

void TomographyController::OnSelected(engine::PointerEventData& /*data*/) {
  VibrationManager::ContinuousHaptic(0.4f, 0.4f, 999.0f, this, true);
}

void TomographyController::Move(engine::PointerEventData& data) {
  if (!_isEnable) return;
  const Vector3 angles = Angles();
  // At the default step 100 pixels turn one degree: from 29.5 the sum is 30.5, clamped to 30.
  // SignedAngle wraps before the clamp because the limits are signed; an unwrapped 359 would land
  // on the upper limit instead of counting as -1.
  _objectRotation.x = engine::Clamp(SignedAngle(angles.x + data.delta.x * _stepSize), _xClampMin, _xClampMax);
  _objectRotation.y = engine::Clamp(SignedAngle(angles.y - data.delta.y * _stepSize), _yClampMin, _yClampMax);
  _objectRotation.z = angles.z;
  transform().SetLocalEulerAngles(_objectRotation);
  _isMoved = true;
}

void TomographyController::OnReleased(engine::PointerEventData& /*data*/) {
  _isMoved = false;
  VibrationManager::StopContinuousHaptic();
}

void TomographyController::MoveBarArrows() {
  const Vector3 angles = Angles();
  if (BarController* bar = _barUpper.Get()) bar->MoveArrow(angles.x);
  if (BarController* bar = _barRight.Get()) bar->MoveArrow(angles.y);
}

void TomographyController::CheckToolSnapped() {
  const BarController* upper = _barUpper.Get();
  const BarController* right = _barRight.Get();
  if (!upper || !right || !upper->IsTriggered() || !right->IsTriggered()) return;
  // Cleared before the tween starts, so the following frames return early in Update and don't
  // start the snap again unless a new drag arrives.
  _isMoved = false;
  engine::Tween::RotateLocal(gameObject(), {0.0f, 0.0f, 0.0f}, _rotateTime);
  VibrationManager::StopContinuousHaptic();
  OnDeviceSnapped.Raise();
}

void TomographyController::Update() {
  if (!_isMoved) return;
  MoveBarArrows();
  CheckToolSnapped();
}

}  // namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts
