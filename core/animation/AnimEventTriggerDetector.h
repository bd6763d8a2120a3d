#pragma once
// Sits next to an animator and turns the clips' animation events into events
// that screens, popups and micro games subscribe to.
#include <string>
#include <string_view>

#include "platform/anim/AnimationEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGameSystem::Utilities {

class AnimEventTriggerDetector : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  AnimEventTriggerDetector() : Component(NoUpdates{}) {}

  engine::Event<const std::string&> AnimEventOccured;  // the event key, e.g. "AnimFinish"
  engine::Event<float> AnimEventOccuredWithFloat;
  engine::Event<> AnimEventOccuredNonParam;

  // The receivers the clips name.
  void OnAnimEvent(const std::string& eventKey);
  void OnAnimEventWithFloat(float value);
  void OnAnimEventNonParam();

  // A clip event without an argument reaches the string and float receivers
  // with "" and 0, the defaults a clip event carries.
  bool OnAnimationEvent(std::string_view function, const engine::AnimationEventArg& arg) override;
};

}  // namespace MiniGameSystem::Utilities
