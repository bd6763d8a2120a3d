#pragma once
// The scene's animation-event relay: a clip event "EventTrigger" runs the calls
// the scene put on OnTriggerEvent.
#include <string>
#include <string_view>

#include "minigames/common/AnimationEventRelay.h"
#include "platform/engine/Event.h"

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

class EyeTestAnimEvent : public Common::AnimationEventRelay {
 public:
  static constexpr std::string_view Function = "EventTrigger";

  EyeTestAnimEvent() : AnimationEventRelay(std::string(Function)) {}

  engine::Event<>& OnTriggerEvent = OnRelayed;
  void EventTrigger() { Relay(); }
};

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
