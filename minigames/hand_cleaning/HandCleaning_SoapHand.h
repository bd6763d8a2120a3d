#pragma once
// The doctor's hand with the soap: a touch sends it to the patient's hands, the
// joystick rubs it over them (crossed axes: the knob's x drives local z), and a
// release sends it back to rest.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Transform;
}

namespace MiniGames::HandCleaning {

class HandCleaning_JoystickInput;

struct HandCleaning_SoapHandSettings {
  float _leftClamp = -0.3f;   // local z at the knob's far left
  float _rightClamp = 0.3f;   // local z at the knob's far right
  float _downClamp = -0.25f;  // local x at the knob's bottom
  float _upClamp = 0.25f;     // local x at the knob's top
  float _smoothTime = 10.0f;  // 1/s
};

class HandCleaning_SoapHand : public engine::Component, public HandCleaning_SoapHandSettings {
 public:
  engine::Weak<HandCleaning_JoystickInput> _input;
  engine::Weak<engine::Transform> _movingObject;
  engine::Weak<engine::Transform> _rotatingObject;
  engine::Weak<engine::Transform> _initialTransform;  // the working place over the patient's hands
  engine::Event<> HandReleased;

  void Init();
  void Dispose();
  void SelectHand();
  void ReleaseHand();
  void DragHand(engine::Vector2 ratio);

  bool MovingEnabled() const { return _movingEnabled; }
  engine::Vector3 TargetPosition() const { return _targetPos; }
  engine::Vector3 RestPosition() const { return _initialPos; }

  void Update() override;

 private:
  bool _movingEnabled = false;
  engine::Vector3 _targetPos{0, 0, 0};
  engine::Vector3 _targetRot{0, 0, 0};
  engine::Vector3 _initialPos{0, 0, 0};
  float _ratioX = 0;
  float _ratioY = 0;
};

}  // namespace MiniGames::HandCleaning
