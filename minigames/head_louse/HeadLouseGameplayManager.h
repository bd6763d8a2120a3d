#pragma once
// The level's flow: the magnifier stage, then the comb stage, then the win,
// with the camera handed back to its animator and the patient's finish a
// while into the finish delay.
#include <string_view>

#include "minigames/common/Wiring.h"
#include "minigames/head_louse/HeadLouseStageBase.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

struct HeadLouseGameplaySettings {
  float _finishDelay = 4.0f;
  float _finishAnimationDelay = 2.0f;
};

class HeadLouseGameplayManager : public engine::Component,
                                 public HeadLouseGameplaySettings,
                                 public Common::WiredComponent {
 public:
  static constexpr std::string_view FinishTrigger = "Finish";

  HeadLouseGameplayManager() : Component(NoUpdates{}) {}

  // Set with the scene.
  engine::Weak<HeadLouseStageBase> _magnifierStage;
  engine::Weak<HeadLouseStageBase> _combStage;
  engine::Weak<engine::Animator> _patientAnimator;

  void Initialize();
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void OnMagnifierStageCompleted();
  void OnCombStageCompleted();
};

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
