/*
 * Turns a clip's scale event into one tween on the object; other events are refused with false.
 */
#include "minigames/asist_the_surgeon/AnimatedScale.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

bool AnimatedScale::OnAnimationEvent(std::string_view function, const engine::AnimationEventArg& arg) {
  if (function != "ScaleTo") return false;
  const float to = arg.floatParameter.value_or(1.0f);
  // Two tweens would both write the scale if the previous one kept running.
  engine::Tween::Cancel(gameObject());
  engine::Tween::Scale(gameObject(), engine::Vector3(to), _scaleTime);
  return true;
}

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
