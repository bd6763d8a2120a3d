#pragma once
// Turns the camera's yaw with a joystick-steered tool: the target yaw is the
// ratio times the clamp, and the rotation follows it every frame.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

struct CameraRotatorSettings {
  float _angleClamp = 0;      // degrees of yaw at full deflection
  float _lerpMultiplier = 0;  // 1/s
};

class CameraRotator : public engine::Component, public CameraRotatorSettings {
 public:
  engine::Vector3 _targetRot{0, 0, 0};
  engine::Vector3 _initialRot{0, 0, 0};
  engine::Quaternion _finalRot{1, 0, 0, 0};

  // Takes the current rotation as the target (x and z stay with it).
  void Init();
  // An absolute yaw: the clamp times the ratio.
  void RotateCamera(float ratio);
  void Update() override;
};
