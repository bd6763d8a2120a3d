/*
 * Moves the patient's hands by setting a target that Update glides towards. Init takes the pose at
 * that moment as the rest position and subscribes to the input; SelectHand, DragHand and
 * ReleaseHand then change the target, and Dispose undoes the subscriptions. _movingEnabled gates
 * the handlers, while _initialized gates Update, so the glide goes on after Dispose.
 */
#include "minigames/hand_cleaning/HandCleaning_Hands.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/hand_cleaning/HandCleaningChain.h"
#include "minigames/stage_based/JoystickTool.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"

using MiniGames::HandCleaning::HandCleaning_JoystickInputWater;
using MiniGameSystem::Managers::VibrationManager;

void HandCleaning_Hands::Init() {
  if (HandCleaning_JoystickInputWater* input = _input.Get()) {
    input->OnDragging.Add(this, &HandCleaning_Hands::DragHand);
    input->OnRelease.Add(this, &HandCleaning_Hands::ReleaseHand);
    input->OnSelected.Add(this, &HandCleaning_Hands::SelectHand);
  }
  if (engine::Transform* moving = _movingObject.Get()) _initialPos = _targetPos = moving->localPosition();
  if (engine::Transform* rotating = _rotatingObject.Get()) _targetRot = rotating->localEulerAngles();
  // The first touch has no earlier hold to return to, so it starts from rest.
  _lastPos = _initialPos;
  _movingEnabled = true;
  _initialized = true;
}

void HandCleaning_Hands::Dispose() {
  if (HandCleaning_JoystickInputWater* input = _input.Get()) {
    input->OnDragging.Remove(this, &HandCleaning_Hands::DragHand);
    input->OnRelease.Remove(this, &HandCleaning_Hands::ReleaseHand);
    input->OnSelected.Remove(this, &HandCleaning_Hands::SelectHand);
  }
  _movingEnabled = false;
  // Update keeps running after this, so the hands glide home without further input.
  _targetPos = _initialPos;
  VibrationManager::StopContinuousHaptic();
  VibrationManager::StopAllHaptics();
}

void HandCleaning_Hands::SelectHand() {
  if (!_movingEnabled) return;
  _targetPos = _lastPos;
  if (engine::ParticleSystem* water = _dirtyWater.Get()) water->Play();
  VibrationManager::UpdateContinuousHaptic(0.45f, 0.0f, 999.0f, true);
}

void HandCleaning_Hands::DragHand(engine::Vector2 ratio) {
  if (!_movingEnabled) return;
  using MiniGames::StageBased::JoystickAxisTarget;
  _targetPos.x = JoystickAxisTarget(_leftClamp, _rightClamp, ratio.x);
  _targetPos.z = JoystickAxisTarget(_downClamp, _upClamp, ratio.y);
  // The joystick steers x and z only; taking the current height as target leaves y where it is.
  _targetPos.y = transform().localPosition().y;
  // Half deflection with the default clamp of 25 gives a roll of 12.5 degrees.
  _targetRot.z = ratio.x * _angleClamp;
  _ratioX = ratio.x;
  _ratioY = ratio.y;
}

void HandCleaning_Hands::ReleaseHand() {
  if (!_movingEnabled) return;
  if (engine::ParticleSystem* water = _dirtyWater.Get()) water->Stop();
  // Must come before the next line overwrites the target, or the next touch could not return to
  // this spot.
  _lastPos = _targetPos;
  _targetPos = _initialPos;
  VibrationManager::UpdateContinuousHaptic(0.25f, 0.0f, 999.0f, true);
  HandReleased.Raise();
}

void HandCleaning_Hands::Update() {
  if (!_initialized) return;
  engine::Transform& t = transform();
  MiniGames::StageBased::FollowLocalTarget(t, _targetPos, engine::Time::deltaTime(), _smoothTime);
  t.SetLocalEulerAngles(_targetRot);
}
