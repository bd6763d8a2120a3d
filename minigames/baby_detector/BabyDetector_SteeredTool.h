#pragma once
// What the gel hand and the probe share: steered with the joystick on local x
// and z (both plus), tilted by the knob, and following the target each frame
// while in play.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Transform;
}

namespace MiniGames::BabyDetector {

class BabyDetector_SpreadInput;

struct BabyDetector_SteeredToolSettings {
  float _leftPos = -0.35f;
  float _rightPos = 0.35f;
  float _upPos = 0.3f;
  float _downPos = -0.3f;
  float _lerpTime = 8.0f;
  float _xAngleClamp = 15.0f;
  float _zAngleClamp = 20.0f;
};

class BabyDetector_SteeredTool : public engine::Component, public BabyDetector_SteeredToolSettings {
 public:
  engine::Weak<BabyDetector_SpreadInput> _input;

  bool InputEnabled() const { return _inputEnabled; }
  engine::Vector3 TargetPosition() const { return _targetPos; }
  engine::Vector3 TargetRotation() const { return _targetRot; }

  void Update() override;

 protected:
  // The moved object: the hand itself, or the probe's rotation object.
  virtual engine::Transform* Moved() = 0;
  // Rest and target pose from the moved object; the tool reacts from now on.
  void TakeRestPose();
  void SteerTo(engine::Vector2 ratio);

  engine::Vector3 _initialRot{0, 0, 0};
  engine::Vector3 _targetRot{0, 0, 0};
  engine::Vector3 _initialPos{0, 0, 0};
  engine::Vector3 _targetPos{0, 0, 0};
  engine::Vector3 _finalPosition{0, 0, 0};
  float _ratioX = 0;
  float _ratioY = 0;
  bool _inputEnabled = false;
};

}  // namespace MiniGames::BabyDetector
