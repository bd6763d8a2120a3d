/*
 * Steers the gel hand from the joystick, turns the camera with it and passes touches on as
 * HandSelected and HandReleased. InitHand connects the input and ExitHand closes it.
 */
#include "minigames/baby_detector/BabyDetector_SpreadHand.h"

#include "minigames/baby_detector/BabyDetectorChain.h"
#include "minigames/stage_based/CameraRotator.h"
#include "platform/anim/Animator.h"

namespace MiniGames::BabyDetector {

// SteerTo is given the hand's own transform to move, not a child.
engine::Transform* BabyDetector_SpreadHand::Moved() { return &transform(); }

void BabyDetector_SpreadHand::InitHand() {
  if (engine::Animator* hand = _handAnimator.Get()) hand->SetTrigger("SecondStage");
  if (BabyDetector_SpreadInput* input = _input.Get()) {
    input->OnDragging.Add(this, &BabyDetector_SpreadHand::DragInput);
    input->OnRelease.Add(this, &BabyDetector_SpreadHand::ReleaseInput);
    input->OnSelected.Add(this, &BabyDetector_SpreadHand::SelectInput);
  }
  TakeRestPose();
  if (CameraRotator* rotator = _cameraRotator.Get()) rotator->Init();
}

void BabyDetector_SpreadHand::DragInput(engine::Vector2 ratio) {
  if (!_inputEnabled) return;
  SteerTo(ratio);
  if (CameraRotator* rotator = _cameraRotator.Get()) rotator->RotateCamera(ratio.x);
}

// Gated like dragging, so touches after ExitHand no longer reach the listeners.
void BabyDetector_SpreadHand::SelectInput() {
  if (_inputEnabled) HandSelected.Raise();
}

void BabyDetector_SpreadHand::ReleaseInput() {
  if (_inputEnabled) HandReleased.Raise();
}

void BabyDetector_SpreadHand::ExitHand() {
  // Closed first, so a later drag cannot turn the camera away again once it has been sent back to
  // 0.
  _inputEnabled = false;
  if (CameraRotator* rotator = _cameraRotator.Get()) rotator->RotateCamera(0);
  if (engine::Animator* hand = _handAnimator.Get()) hand->SetTrigger("Exit");
}

}  // namespace MiniGames::BabyDetector
