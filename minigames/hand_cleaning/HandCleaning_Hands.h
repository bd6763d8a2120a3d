#pragma once
// The patient's hands under the running water: a touch brings them back to
// where they were last held, the joystick moves and rolls them, and a release
// lets them glide back to rest. Dirty water runs off while they are held.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace MiniGames::HandCleaning {
class HandCleaning_JoystickInputWater;
}

struct HandCleaning_HandsSettings {
  float _leftClamp = -0.3f;  // local x bounds
  float _rightClamp = 0.3f;
  float _downClamp = -0.2f;  // local z bounds
  float _upClamp = 0.2f;
  float _angleClamp = 25.0f;  // roll at full sideways deflection
  float _smoothTime = 8.0f;   // 1/s
};

class HandCleaning_Hands : public engine::Component, public HandCleaning_HandsSettings {
 public:
  engine::Weak<MiniGames::HandCleaning::HandCleaning_JoystickInputWater> _input;
  engine::Weak<engine::Transform> _movingObject;
  engine::Weak<engine::Transform> _rotatingObject;
  engine::Weak<engine::ParticleSystem> _dirtyWater;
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
  engine::Vector3 _lastPos{0, 0, 0};
  engine::Vector3 _targetPos{0, 0, 0};
  engine::Vector3 _targetRot{0, 0, 0};
  engine::Vector3 _initialPos{0, 0, 0};
  float _ratioX = 0;
  float _ratioY = 0;
  // The hands keep the scene's pose until their first Init.
  bool _initialized = false;
};
