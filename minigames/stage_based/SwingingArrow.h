#pragma once
// A gauge arrow's swing as its animator plays it: while the animator is in one
// of the swing states, the arrow's local z angle follows that state's time, so
// stopping the animator (speed 0) holds the arrow where it is.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
}

namespace MiniGames::StageBased {

struct SwingingArrowSettings {
  float amplitude = 60.0f;  // degrees either side of upright
  float period = 1.2f;      // seconds of one swing there and back (the clip's length)
};

class SwingingArrow : public engine::Component, public SwingingArrowSettings {
 public:
  // Where the tip of an arrow of that length is at that local z angle: up at 0, positive angles turn it left.
  static engine::Vector3 TipAt(float degrees, float length);

  engine::Weak<engine::Animator> _animator;
  // The looping states whose clip is the swing; any other state holds the arrow.
  std::vector<std::string> _swingStates;

  void LateUpdate() override;
};

}  // namespace MiniGames::StageBased
