#pragma once
// Stands in for a clip's scale curves: its "ScaleTo" events (float argument)
// tween the object's uniform scale, as the animator itself moves nothing.
#include <string_view>

#include "platform/anim/AnimationEvent.h"
#include "platform/engine/Component.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

class AnimatedScale : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  AnimatedScale() : Component(NoUpdates{}) {}

  bool OnAnimationEvent(std::string_view function, const engine::AnimationEventArg& arg) override;

  float _scaleTime = 0.25f;  // seconds
};

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
