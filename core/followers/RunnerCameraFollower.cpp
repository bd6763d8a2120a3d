/*
 * Each late update advances the spring by the frame's delta time; SmoothDamp also updates
 * velocity, which must therefore persist between frames for the motion to stay smooth.
 */
#include "core/followers/RunnerCameraFollower.h"

#include "platform/engine/Time.h"

namespace MiniGames::StretchER_Minigame::StretchERScripts {

void RunnerCameraFollower::LateUpdate() {
  if (!Enabled) return;
  engine::Transform* target = Target.Get();
  if (!target) return;
  engine::Transform* camera = camTransform ? camTransform.Get() : &transform();
  camera->SetPosition(engine::SmoothDamp(transform().position(), target->position() + Offset, velocity, SmoothTime,
                                         engine::Time::deltaTime()));
}

}  // namespace MiniGames::StretchER_Minigame::StretchERScripts
