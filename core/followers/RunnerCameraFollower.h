#pragma once
// A spring-smoothed camera follower: after the frame's updates it moves the
// camera towards the target plus an offset with a critically damped spring.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace MiniGames::StretchER_Minigame::StretchERScripts {

class RunnerCameraFollower : public engine::Component {
 public:
  void LateUpdate() override;

  // The spring starts from this component's own position and writes the result
  // to camTransform (its own transform when none is set). Without a target the
  // camera stays and the velocity is kept.
  engine::Weak<engine::Transform> Target;
  engine::Weak<engine::Transform> camTransform;
  engine::Vector3 Offset{0.0f, 0.0f, 0.0f};
  float SmoothTime = 0.3f;
  bool Enabled = true;
  // The spring's running velocity, kept while disabled.
  engine::Vector3 velocity{0.0f, 0.0f, 0.0f};
};

}  // namespace MiniGames::StretchER_Minigame::StretchERScripts
