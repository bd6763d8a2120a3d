#pragma once
// The patient of one level: the bug shows when the patient's entry animation
// ends (an animation event of that clip).
#include <string_view>

#include "minigames/common/Wiring.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

class Patient : public engine::Component, public engine::IAnimationEventReceiver, public Common::WiredComponent {
 public:
  void ReportWiring(Common::WiringReport& report) override { report.Need("_bug", static_cast<bool>(_bug)); }

  static constexpr std::string_view EnterAnimationCompleteEvent = "OnEnterAnimationComplete";

  Patient() : Component(NoUpdates{}) {}

  engine::Weak<engine::GameObject> _bug;

  void OnEnterAnimationComplete();
  bool OnAnimationEvent(std::string_view function, const engine::AnimationEventArg& arg) override;
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
