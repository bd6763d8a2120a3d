#pragma once
// The level's flow: the intro animation's event brings the torch in; when the
// patient is free the torch leaves, the game finishes and the camera moves to
// its closing view.
#include <string_view>

#include "minigames/common/Wiring.h"
#include "minigames/ice_hypothermia/IceHypothermiaSettings.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts {

class FireTorchController;
class HypothermiaPatient;

class IceHypothermiaGameplayManager : public engine::Component,
                                      public IceHypothermiaGameplaySettings,
                                      public engine::IAnimationEventReceiver,
                                      public Common::WiredComponent {
 public:
  static constexpr std::string_view AnimationFinished = "OnAnimationFinished";

  engine::Weak<FireTorchController> _fireTorchController;
  engine::Weak<HypothermiaPatient> _hypothermiaPatient;

  void Start() override;
  // Called by the intro animation's event.
  void OnAnimationFinished();
  void OnHypothermiaCompleted();
  bool OnAnimationEvent(std::string_view function, const engine::AnimationEventArg& arg) override;

  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts
