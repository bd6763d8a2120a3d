#pragma once
// The level's flow: a moment after the start the clip stage, then the drill
// stage, then the polish stage, each tool brought in at its stage; the first two
// pay their score and report, the third finishes the level and reports, and a
// moment later the brush goes and the patient and camera play "Finish".
#include <string_view>

#include "minigames/common/Wiring.h"
#include "minigames/nail_repair/NailRepairSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace MiniGames::NailRepair_Minigame::NailRepairScripts {

class BrushBehaviour;
class ClipperBehaviour;
class DrillBehaviour;
class DrillController;

class NailRepairGameplayManager : public engine::Component,
                                  public NailRepairGameplaySettings,
                                  public Common::WiredComponent {
 public:
  static constexpr std::string_view FinishTrigger = "Finish";

  engine::Weak<DrillBehaviour> _drillBehaviour;
  engine::Weak<DrillController> _drillController;
  engine::Weak<BrushBehaviour> _brushBehaviour;
  engine::Weak<ClipperBehaviour> _clipperBehaviour;
  engine::Weak<engine::GameObject> _drill;
  engine::Weak<engine::GameObject> _brush;
  engine::Weak<engine::GameObject> _clipper;
  engine::Weak<engine::Animator> _patientAnimator;
  engine::Weak<engine::Animator> _cameraAnimator;

  void Start() override;
  void OnCutLevelStarted();
  void OnCutLevelCompleted();
  void OnDirtLevelStarted();
  void OnDirtLevelCompleted();
  void OnBrushLevelStarted();
  void OnBrushLevelCompleted();
  engine::Routine FinishGameFlow();
  void ReportWiring(Common::WiringReport& report) override;

 private:
  // The stage's score with the base's default feedback, and its report.
  void StageDone();
};

}  // namespace MiniGames::NailRepair_Minigame::NailRepairScripts
