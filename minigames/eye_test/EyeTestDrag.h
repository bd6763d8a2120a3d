#pragma once
// The drag the hammer and the new lenses share: the finger's pixels times a
// step move an unsmoothed local target within bounds, and each frame the tool
// smooth-damps after it with smooth time 1 - e^(-dampen × frame time).
#include "minigames/common/Angles.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

// Settings S carry _stepValue and the x and y clamps; the finger's y moves `secondAxis` (1 y, 2 z).
template <typename S>
void DragTarget(engine::Vector3& target, engine::Vector2 delta, const S& s, int secondAxis) {
  target.x = engine::Clamp(target.x + delta.x * s._stepValue, s._xMinClamp, s._xMaxClamp);
  target[secondAxis] = engine::Clamp(target[secondAxis] + delta.y * s._stepValue, s._yMinClamp, s._yMaxClamp);
}

inline void FollowTarget(engine::Transform& tool, engine::Vector3 target, engine::Vector3& velocity, float dampen) {
  const float dt = engine::Time::deltaTime();
  tool.SetLocalPosition(engine::SmoothDamp(tool.localPosition(), target, velocity, Common::DampenStep(dampen, dt), dt));
}

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
