/*
 * Steers the soap hand between its rest position and the working place. Init records the rest pose
 * and subscribes to the input, the handlers set a target, and Update follows it. Handlers and
 * Update both stop as soon as Dispose clears _movingEnabled, which leaves the transform free for
 * the soap stage's tween.
 */
#include "minigames/hand_cleaning/HandCleaning_SoapHand.h"

#include "minigames/hand_cleaning/HandCleaningChain.h"
#include "minigames/stage_based/JoystickTool.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace MiniGames::HandCleaning {

void HandCleaning_SoapHand::Init() {
  if (HandCleaning_JoystickInput* input = _input.Get()) {
    input->OnDragging.Add(this, &HandCleaning_SoapHand::DragHand);
    input->OnRelease.Add(this, &HandCleaning_SoapHand::ReleaseHand);
    input->OnSelected.Add(this, &HandCleaning_SoapHand::SelectHand);
  }
  if (engine::Transform* moving = _movingObject.Get()) _initialPos = _targetPos = moving->localPosition();
  if (engine::Transform* rotating = _rotatingObject.Get()) _targetRot = rotating->localEulerAngles();
  _movingEnabled = true;
}

void HandCleaning_SoapHand::Dispose() {
  _movingEnabled = false;
  if (HandCleaning_JoystickInput* input = _input.Get()) {
    input->OnDragging.Remove(this, &HandCleaning_SoapHand::DragHand);
    input->OnRelease.Remove(this, &HandCleaning_SoapHand::ReleaseHand);
    input->OnSelected.Remove(this, &HandCleaning_SoapHand::SelectHand);
  }
}

void HandCleaning_SoapHand::SelectHand() {
  if (!_movingEnabled) return;
  if (engine::Transform* place = _initialTransform.Get()) _targetPos = place->localPosition();
}

void HandCleaning_SoapHand::DragHand(engine::Vector2 ratio) {
  if (!_movingEnabled) return;
  _targetPos.z = StageBased::JoystickAxisTarget(_leftClamp, _rightClamp, -ratio.x);
  _targetPos.x = StageBased::JoystickAxisTarget(_downClamp, _upClamp, ratio.y);
  // The height comes from the working place rather than the current position, so the hand still
  // reaches working height when a drag begins before it has arrived.
  if (engine::Transform* place = _initialTransform.Get()) _targetPos.y = place->localPosition().y;
  _ratioX = ratio.x;
  _ratioY = ratio.y;
}

void HandCleaning_SoapHand::ReleaseHand() {
  if (!_movingEnabled) return;
  _targetPos = _initialPos;
  // Stays last: the soap stage can answer by calling Dispose on this hand.
  HandReleased.Raise();
}

void HandCleaning_SoapHand::Update() {
  if (!_movingEnabled) return;
  engine::Transform& t = transform();
  StageBased::FollowLocalTarget(t, _targetPos, engine::Time::deltaTime(), _smoothTime);
  t.SetLocalEulerAngles(_targetRot);
}

}  // namespace MiniGames::HandCleaning
