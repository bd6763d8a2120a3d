#pragma once
// The hand that spreads the gel: steered over the belly with the joystick, it
// turns the camera with it.
#include "minigames/baby_detector/BabyDetector_SteeredTool.h"
#include "platform/engine/Event.h"

namespace engine {
class Animator;
}
class CameraRotator;

namespace MiniGames::BabyDetector {

class BabyDetector_SpreadHand : public BabyDetector_SteeredTool {
 public:
  engine::Weak<engine::Animator> _handAnimator;
  engine::Weak<CameraRotator> _cameraRotator;
  engine::Event<> HandReleased;
  engine::Event<> HandSelected;

  void InitHand();
  void ExitHand();
  void DragInput(engine::Vector2 ratio);
  void SelectInput();
  void ReleaseInput();

 protected:
  engine::Transform* Moved() override;
};

}  // namespace MiniGames::BabyDetector
