#pragma once
// The animation-event relay: a small component on an animated object whose
// method an animation event of the scene calls by name (no code calls it); it
// raises a parameterless event. A game's relay names its method and event.
#include <string>
#include <string_view>

#include "platform/anim/AnimationEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGames::Common {

class AnimationEventRelay : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  engine::Event<> OnRelayed;

  // The relayed method: raises OnRelayed.
  void Relay() { OnRelayed.Raise(); }
  bool OnAnimationEvent(std::string_view function, const engine::AnimationEventArg& arg) override;

 protected:
  explicit AnimationEventRelay(std::string function) : Component(NoUpdates{}), _function(std::move(function)) {}

 private:
  std::string _function;
};

}  // namespace MiniGames::Common
