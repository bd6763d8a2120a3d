#pragma once
// The relay of the patient's opening animation: its last event calls
// EndOfFirstAnim, which raises OnStageStart.
#include <string>
#include <string_view>

#include "minigames/common/AnimationEventRelay.h"
#include "platform/engine/Event.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

class PatientAnimationEventHandler : public Common::AnimationEventRelay {
 public:
  static constexpr std::string_view Function = "EndOfFirstAnim";

  PatientAnimationEventHandler() : AnimationEventRelay(std::string(Function)) {}

  engine::Event<>& OnStageStart = OnRelayed;
  void EndOfFirstAnim() { Relay(); }
};

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
