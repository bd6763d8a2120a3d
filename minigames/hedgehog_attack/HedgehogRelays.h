#pragma once
// The scene's animation-event relays: the hedgehog's intro and the doctor's
// hand entrance end with a clip event that raises the relay's event.
#include <string>
#include <string_view>

#include "minigames/common/AnimationEventRelay.h"
#include "platform/engine/Event.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

class HedgehogAnimationCallbackController : public Common::AnimationEventRelay {
 public:
  static constexpr std::string_view Function = "AnimationEndAnimatorCallback";

  HedgehogAnimationCallbackController() : AnimationEventRelay(std::string(Function)) {}

  engine::Event<>& OnAnimationEnd = OnRelayed;
  void AnimationEndAnimatorCallback() { Relay(); }
};

class DoctorHandAnimationCallbackController : public Common::AnimationEventRelay {
 public:
  static constexpr std::string_view Function = "AnimationEnd";

  DoctorHandAnimationCallbackController() : AnimationEventRelay(std::string(Function)) {}

  engine::Event<>& OnAnimEnd = OnRelayed;
  void AnimationEnd() { Relay(); }
};

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
