#pragma once
// The ultrasound probe: steered over the belly with the joystick, it moves the
// image on the screen with it.
#include "minigames/baby_detector/BabyDetector_SteeredTool.h"

class BabyDetector_DetectorSprite;

namespace MiniGames::BabyDetector {

class BabyDetector_DeviceController : public BabyDetector_SteeredTool {
 public:
  engine::Weak<BabyDetector_DetectorSprite> _screenDetector;
  engine::Weak<engine::Transform> _rotationObject;

  void Init();
  void Drag(engine::Vector2 ratio);
  void Select() {}
  void Release() {}

 protected:
  engine::Transform* Moved() override { return _rotationObject.Get(); }
};

}  // namespace MiniGames::BabyDetector
