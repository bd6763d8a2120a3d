#pragma once
// The level's flow: after a wait the cream stage (the tube until the finger's
// cream count passes its threshold), then the ring stage (twist and pull until
// the ring comes off), each paying its score and reported, then the finish
// animations and the win.
#include <string_view>

#include "minigames/common/Wiring.h"
#include "minigames/ring_stuck/RingStuckSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace MiniGames::RingStuck_Minigame::RingStuckScripts {

class CreamBehaviour;
class CreamController;
class RingBehaviour;
class RingController;

class RingStuckGameplayManager : public engine::Component,
                                 public RingStuckGameplaySettings,
                                 public Common::WiredComponent {
 public:
  static constexpr std::string_view StartTrigger = "Start";
  static constexpr std::string_view FinishTrigger = "Finish";

  // ---- set with the scene ----
  engine::Weak<CreamBehaviour> _creamBehaviour;
  engine::Weak<RingBehaviour> _ringBehaviour;  // not read
  engine::Weak<CreamController> _creamController;
  engine::Weak<RingController> _ringController;
  engine::Weak<engine::GameObject> _creamParent;  // not read
  engine::Weak<engine::GameObject> _ringParent;   // not read
  engine::Weak<engine::Animator> _patientAnimator;
  engine::Weak<engine::Animator> _cameraAnimator;
  engine::Weak<engine::Animator> _tutorialAnimator;

  void Start() override;
  void OnCreamLevelStart();
  void OnCreamLevelCompleted();
  void OnRingLevelStarted();
  void OnRingLevelCompleted();
  engine::Routine FinishGameFlow();
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void StageDone();
};

}  // namespace MiniGames::RingStuck_Minigame::RingStuckScripts
