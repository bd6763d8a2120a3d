#pragma once
// The gauge arrow's swing as its animator plays it: the arrow's local z angle
// follows the animator's looping "Swing" state, so stopping the animator (speed
// 0) holds the arrow where it is.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
}

namespace MiniGames::Syringe {

struct Syringe_ArrowSwingSettings {
  float amplitude = 60.0f;  // degrees either side of upright
  float period = 1.2f;      // seconds of one swing there and back (the clip's length)
};

class Syringe_ArrowSwing : public engine::Component, public Syringe_ArrowSwingSettings {
 public:
  engine::Weak<engine::Animator> _animator;

  void LateUpdate() override;
};

}  // namespace MiniGames::Syringe
