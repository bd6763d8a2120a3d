#pragma once
// The puzzle's ending: listens for the main stretcher reaching the exit, then
// reports the stage, pays, opens the camera's and the door's finish and closes
// the level.
#include "minigames/common/Wiring.h"
#include "minigames/stretcher_rescue/StretcherRescueSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace MiniGames::StretcherRescue_Minigame::StretcherRescueScripts {

class StretcherBehaviour;

class StretcherGameplayManager : public engine::Component,
                                 public StretcherGameplaySettings,
                                 public Common::WiredComponent {
 public:
  engine::Weak<StretcherBehaviour> _stretcherBehaviour;
  engine::Weak<engine::Animator> _doorAnimator;
  engine::Weak<engine::Animator> _cameraAnimator;

  void Start() override;
  void OnStretcherLevelStarted();
  void OnStretcherLevelCompleted();
  engine::Routine FinishGameFlow();
  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::StretcherRescue_Minigame::StretcherRescueScripts
