#pragma once
// One gauge of the scanner: an arrow that shows an angle within its range, and
// whether it stands inside the target window.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts {

struct BarSettings {
  float _minArrowZ = -0.155f;  // arrow's local z at the low and the high end of the range
  float _maxArrowZ = 0.175f;
  float _minZ = -0.155f;  // the target window, in the arrow's local z
  float _maxZ = 0.175f;
};

class BarController : public engine::Component, public BarSettings {
 public:
  void Init(float minVal, float maxVal, float currVal);
  float CalculateArrowZPosition(float currVal) const;
  void MoveArrow(float currVal);
  void Update() override;

  bool IsTriggered() const { return _isTriggered; }

  // Set with the scene.
  engine::Weak<engine::GameObject> _arrow;

 private:
  float _minVal = 0.0f;
  float _maxVal = 0.0f;
  bool _isTriggered = false;
};

}  // namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts
