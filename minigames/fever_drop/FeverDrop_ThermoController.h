#pragma once
// The thermometer: steered with its joystick, pressed to dive to the mouth's
// depth with its tip's trigger on. When the ring has drained it is taken out of
// play, set in its place and shown, and the measurement completes 2.5 s later.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class BoxCollider;
class Transform;
}  // namespace engine

class Measure_ThermoCollision;

namespace MiniGames::FeverDrop {

class Measure_InputManager;

struct FeverDrop_ThermoControllerSettings {
  float _leftPos = -0.45f;
  float _rightPos = 0.45f;
  float _upPos = 0.35f;
  float _downPos = -0.55f;
  float _xAngleClamp = 20.0f;
  float _zAngleClamp = 15.0f;
  float _lerpMultiplier = 8.0f;
  float _releaseZDifference = 0.35f;
  float exitMoveSeconds = 0.5f;
  float showSeconds = 2.5f;
};

class FeverDrop_ThermoController : public engine::Component, public FeverDrop_ThermoControllerSettings {
 public:
  engine::Weak<Measure_InputManager> _input;
  engine::Weak<engine::Transform> _controllerObject;
  engine::Weak<Measure_ThermoCollision> _collision;
  engine::Weak<engine::Transform> _thermoCorrectParent;
  engine::Weak<engine::BoxCollider> _collider;
  engine::Weak<engine::Animator> _thermoAnimator;
  engine::Event<> MeasurementCompleted;

  void InitThermometer();
  void SelectThermo();
  void ReleaseThermo();
  void DragThermo(engine::Vector2 ratio);
  void CircleCompleted();
  void ShowMeasurementSequence();

  bool InputEnabled() const { return _inputEnabled; }
  engine::Vector3 TargetPosition() const { return _targetPos; }

  void Update() override;

 private:
  bool _inputEnabled = false;
  engine::Vector3 _initialRot{0, 0, 0};
  engine::Vector3 _targetRot{0, 0, 0};
  engine::Vector3 _initialPos{0, 0, 0};
  engine::Vector3 _targetPos{0, 0, 0};
  float _ratioX = 0;
  float _ratioY = 0;
};

}  // namespace MiniGames::FeverDrop
