/*
 * Turns joystick events into a target pose for the bag and eases the bag towards it frame by
 * frame. InitHand subscribes the handlers and records the starting pose, the handlers write the
 * targets, and Update applies them. _inputEnabled gates both the handlers and Update, so the bag
 * is not moved before InitHand or after ExitHand.
 */
#include "minigames/fever_drop/FeverDrop_Bag.h"

#include "minigames/fever_drop/FeverDropChain.h"
#include "minigames/stage_based/CameraRotator.h"
#include "minigames/stage_based/JoystickTool.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::FeverDrop {

void FeverDrop_Bag::InitHand() {
  if (FeverDrop_BagInput* input = _input.Get()) {
    input->OnDragging.Add(this, &FeverDrop_Bag::DragInput);
    input->OnRelease.Add(this, &FeverDrop_Bag::ReleaseInput);
    input->OnSelected.Add(this, &FeverDrop_Bag::SelectInput);
  }
  _inputEnabled = true;
  if (engine::Transform* bag = _controllerObject.Get()) {
    _initialPos = _targetPos = bag->localPosition();
    _initialRot = _targetRot = bag->localEulerAngles();
  }
  if (CameraRotator* rotator = _cameraRotator.Get()) rotator->Init();
}

void FeverDrop_Bag::SelectInput() {
  if (!_inputEnabled) return;
  HandSelected.Raise();
  if (engine::ParticleSystem* spray = _tssParticle.Get()) spray->Play();
  // Measured from the starting depth, not the current one, so repeated presses never add up.
  _targetPos.z = _initialPos.z + _zDifferenceRelease;
  if (engine::GameObject* painter = _painter.Get()) painter->SetActive(true);
}

void FeverDrop_Bag::DragInput(engine::Vector2 ratio) {
  if (!_inputEnabled) return;
  _targetPos.x = StageBased::JoystickAxisTarget(_leftPos, _rightPos, ratio.x);
  _targetPos.y = StageBased::JoystickAxisTarget(_downPos, _upPos, ratio.y);
  // The press depth is approached only until the first drag of a touch; the bag then keeps its depth.
  if (engine::Transform* bag = _controllerObject.Get()) _targetPos.z = bag->localPosition().z;
  // Kept because Update hands it to the camera every frame, including frames without a drag.
  _ratioX = ratio.x;
  _ratioY = ratio.y;
  // The tilt is added to the starting angle: ratio.y 0.5 with the default 15 gives 7.5 more.
  _targetRot.x = ratio.y * _zAngleClamp + _initialRot.x;
  _targetRot.y = -(ratio.x * _xAngleClamp);
}

void FeverDrop_Bag::ReleaseInput() {
  if (!_inputEnabled) return;
  HandReleased.Raise();
  if (engine::ParticleSystem* spray = _tssParticle.Get()) spray->Stop();
  _targetPos.z = _initialPos.z;
  if (engine::GameObject* painter = _painter.Get()) painter->SetActive(false);
}

void FeverDrop_Bag::Update() {
  if (!_inputEnabled) return;
  if (engine::Transform* bag = _controllerObject.Get()) {
    StageBased::FollowLocalTarget(*bag, _targetPos, engine::Time::deltaTime(), _lerpTime);
    _finalPosition = bag->localPosition();
    // Rotation is set outright, while position is eased.
    bag->SetLocalEulerAngles(_targetRot);
  }
  if (CameraRotator* rotator = _cameraRotator.Get()) rotator->RotateCamera(_ratioX);
}

void FeverDrop_Bag::ExitHand() {
  // Cleared first, so that Update stops passing the last _ratioX to the camera and the zero below
  // stays the final request.
  _inputEnabled = false;
  if (CameraRotator* rotator = _cameraRotator.Get()) rotator->RotateCamera(0);
  if (engine::Animator* hand = _handAnimator.Get()) hand->SetTrigger("Exit");
}

}  // namespace MiniGames::FeverDrop
