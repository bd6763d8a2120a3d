/*
 * Steers the thermometer from joystick events until its tip reports a drained ring, then plays a
 * fixed closing sequence. While input is enabled, the handlers write a target pose, Update moves
 * towards it, and pressing or releasing switches the tip's collider. CircleCompleted ends that
 * phase for good: it disables input, tweens the thermometer into place, and chains to
 * ShowMeasurementSequence, which raises MeasurementCompleted after a delay.
 */
#include "minigames/fever_drop/FeverDrop_ThermoController.h"

#include "minigames/fever_drop/FeverDropChain.h"
#include "minigames/fever_drop/Measure_ThermoCollision.h"
#include "minigames/stage_based/JoystickTool.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace MiniGames::FeverDrop {

void FeverDrop_ThermoController::InitThermometer() {
  if (Measure_InputManager* input = _input.Get()) {
    input->OnSelected.Add(this, &FeverDrop_ThermoController::SelectThermo);
    input->OnRelease.Add(this, &FeverDrop_ThermoController::ReleaseThermo);
    input->OnDragging.Add(this, &FeverDrop_ThermoController::DragThermo);
  }
  if (Measure_ThermoCollision* tip = _collision.Get())
    tip->CircleCompleted.Add(this, &FeverDrop_ThermoController::CircleCompleted);
  if (engine::Transform* moved = _controllerObject.Get()) {
    _initialPos = _targetPos = moved->localPosition();
    _initialRot = _targetRot = moved->localEulerAngles();
  }
  _inputEnabled = true;
  if (Measure_ThermoCollision* tip = _collision.Get()) tip->Init();
}

void FeverDrop_ThermoController::SelectThermo() {
  if (!_inputEnabled) return;
  _targetPos.z = _initialPos.z + _releaseZDifference;
  if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(true);
}

void FeverDrop_ThermoController::ReleaseThermo() {
  if (!_inputEnabled) return;
  _targetPos.z = _initialPos.z;
  if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(false);
  // The ring is paused here directly, so a release does not depend on the tip reporting a trigger
  // exit once its collider is off.
  if (Measure_ThermoCollision* tip = _collision.Get()) tip->SetFillingSequence(false);
}

void FeverDrop_ThermoController::DragThermo(engine::Vector2 ratio) {
  if (!_inputEnabled) return;
  _targetPos.x = StageBased::JoystickAxisTarget(_leftPos, _rightPos, ratio.x);
  _targetPos.y = StageBased::JoystickAxisTarget(_downPos, _upPos, ratio.y);
  // With the default clamps, a ratio of (1, -1) gives x = -15 and y = -20.
  _targetRot.x = ratio.y * _zAngleClamp;
  _targetRot.y = -(ratio.x * _xAngleClamp);
  _ratioX = ratio.x;
  _ratioY = ratio.y;
}

void FeverDrop_ThermoController::CircleCompleted() {
  // Input goes off before the tween starts; otherwise Update would keep pulling the object to
  // _targetPos against the tween, and a late drag could overwrite the zero rotation set below.
  _inputEnabled = false;
  if (engine::Transform* moved = _controllerObject.Get()) moved->SetParent(_thermoCorrectParent.Get(), true);
  _targetRot = {0, 0, 0};
  // Local zero is the parent's origin, so the object ends exactly on its parent; the measurement
  // is shown only after it arrives.
  engine::Tween::MoveLocal(gameObject(), {0, 0, 0}, exitMoveSeconds).SetOnComplete([this] {
    ShowMeasurementSequence();
  });
}

void FeverDrop_ThermoController::ShowMeasurementSequence() {
  if (engine::Animator* animator = _thermoAnimator.Get()) animator->SetTrigger("Exit");
  engine::Tween::DelayedCall(gameObject(), showSeconds, [this] { MeasurementCompleted.Raise(); });
}

void FeverDrop_ThermoController::Update() {
  // Applied ahead of the input check because CircleCompleted disables input and still needs its
  // zero rotation to take effect.
  transform().SetLocalEulerAngles(_targetRot);
  if (!_inputEnabled) return;
  if (engine::Transform* moved = _controllerObject.Get())
    StageBased::FollowLocalTarget(*moved, _targetPos, engine::Time::deltaTime(), _lerpMultiplier);
}

}  // namespace MiniGames::FeverDrop
