/*
 * Turns a joystick ratio into a target pose for the object that Moved() returns. SteerTo only
 * stores the targets; Update applies them each frame, easing the position but setting the rotation
 * outright. TakeRestPose seeds the targets from the current pose before it enables Update, so the
 * object holds still until it is steered.
 */
#include "minigames/baby_detector/BabyDetector_SteeredTool.h"

#include "minigames/stage_based/JoystickTool.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace MiniGames::BabyDetector {

void BabyDetector_SteeredTool::TakeRestPose() {
  if (engine::Transform* moved = Moved()) {
    _initialPos = _targetPos = moved->localPosition();
    _initialRot = _targetRot = moved->localEulerAngles();
  }
  _inputEnabled = true;
}

void BabyDetector_SteeredTool::SteerTo(engine::Vector2 ratio) {
  _targetPos.x = StageBased::JoystickAxisTarget(_leftPos, _rightPos, ratio.x);
  _targetPos.z = StageBased::JoystickAxisTarget(_downPos, _upPos, ratio.y);
  // Height is not steered, so the target takes the current local y and the follow step has nothing
  // to correct there.
  if (engine::Transform* moved = Moved()) _targetPos.y = moved->localPosition().y;
  // With the default clamp of 20, a ratio.x of 0.5 gives a z tilt of -10 degrees.
  _targetRot.z = -(ratio.x * _zAngleClamp);
  _targetRot.x = ratio.y * _xAngleClamp;
  _ratioX = ratio.x;
  _ratioY = ratio.y;
}

void BabyDetector_SteeredTool::Update() {
  if (!_inputEnabled) return;
  engine::Transform* moved = Moved();
  if (!moved) return;
  StageBased::FollowLocalTarget(*moved, _targetPos, engine::Time::deltaTime(), _lerpTime);
  _finalPosition = moved->localPosition();
  moved->SetLocalEulerAngles(_targetRot);
}

}  // namespace MiniGames::BabyDetector
