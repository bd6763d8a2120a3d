#pragma once
// Plays a sound from an animation event: "TriggerSound" with the sound's value
// (int) or member name (string) as its argument.
#include <string_view>

#include "core/feedback/SoundTypes.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/engine/Component.h"

namespace MiniGameSystem::Utilities {

class TriggerSoundWithAnimatorEvent : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  void TriggerSound(GameData::SoundTypes soundTypes);

  // An argument that names no sound is logged and plays nothing.
  bool OnAnimationEvent(std::string_view function, const engine::AnimationEventArg& arg) override;
};

}  // namespace MiniGameSystem::Utilities
