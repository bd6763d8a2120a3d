/*
 * Connects finger input to the hand's sideways position and to the pourer. Drags move a clamped
 * target that Update eases the hand towards, while finger down and up start and stop pouring.
 * InitHand must run first, as it subscribes the handlers and fills the pourer's queue; ExitHand
 * unsubscribes them.
 */
#include "minigames/fever_drop/PillStage_DoctorHand.h"

#include "minigames/fever_drop/PillStage_Input.h"
#include "minigames/fever_drop/PillStage_Pourer.h"
#include "minigames/stage_based/JoystickTool.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FeverDrop {

void PillStage_DoctorHand::InitHand() {
  if (PillStage_Input* input = _input.Get()) {
    input->OnDragX.Add(this, &PillStage_DoctorHand::DragHand);
    input->OnSelect.Add(this, &PillStage_DoctorHand::Select);
    input->OnRelease.Add(this, &PillStage_DoctorHand::Release);
  }
  if (engine::Transform* hand = _controllerObject.Get()) _initPos = _targetPos = hand->localPosition();
  _initialized = true;
  if (PillStage_Pourer* pourer = _pourer.Get()) pourer->InitPourer();
}

void PillStage_DoctorHand::DragHand(float deltaX) {
  // The target itself is clamped, so the hand turns back at once when the finger reverses at an
  // edge. From 0, two drags of 0.5 inch give 0.3, then 0.6 cut to 0.4 with the defaults.
  _targetPos.x = engine::Clamp(_targetPos.x + _deltaToXValue * deltaX, _leftClamp, _rightClamp);
}

void PillStage_DoctorHand::Select() {
  if (PillStage_Pourer* pourer = _pourer.Get()) pourer->StartPouring();
}

void PillStage_DoctorHand::Release() {
  if (PillStage_Pourer* pourer = _pourer.Get()) pourer->StopPouring();
}

void PillStage_DoctorHand::ExitHand() {
  if (PillStage_Input* input = _input.Get()) {
    // Input stops here, but Update goes on easing to the last target.
    input->OnDragX.Remove(this, &PillStage_DoctorHand::DragHand);
    input->OnSelect.Remove(this, &PillStage_DoctorHand::Select);
    input->OnRelease.Remove(this, &PillStage_DoctorHand::Release);
  }
  if (engine::Animator* animator = _handAnimator.Get()) animator->SetTrigger("Exit");
}

void PillStage_DoctorHand::Update() {
  if (!_initialized) return;
  if (engine::Transform* hand = _controllerObject.Get())
    StageBased::FollowLocalTarget(*hand, _targetPos, engine::Time::deltaTime(), _lerpMultiplier);
}

}  // namespace MiniGames::FeverDrop
