#pragma once
// The level's flow: the two plasters in turn, then the roll-on until its
// counter ends, then the hair tool with the camera following until the hair
// counter ends; each stage pays its score, the last tints the hair and wins.
#include <string_view>

#include "minigames/common/ChangeCounterBehaviour.h"
#include "minigames/common/Wiring.h"
#include "minigames/hair_implant/HairImplantSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/paint/PaintSurface.h"

namespace MiniGames::HairImplant_Minigame::HairImplantScripts {

class PlasterController;
class HairRollOnController;
class HairToolController;
class HairImplantCameraFollower;

class HairImplantGameplayManager : public engine::Component,
                                   public HairImplantGameplaySettings,
                                   public Common::WiredComponent {
 public:
  using ChangeCounterBehaviour = PosterPaint_Minigame::PosterPaintScripts::ChangeCounterBehaviour;
  static constexpr std::string_view FinishTrigger = "Finish";

  engine::Weak<PlasterController> _firstPlaster;
  engine::Weak<PlasterController> _secondPlaster;
  engine::Weak<HairRollOnController> _hairRollOnController;
  engine::Weak<ChangeCounterBehaviour> _rollOnChangeCounterBehaviour;
  engine::Weak<engine::paint::PaintSurface> _hairRollOn;
  engine::Weak<HairToolController> _hairToolController;
  engine::Weak<ChangeCounterBehaviour> _hairToolChangeCounterBehaviour;
  engine::Weak<engine::paint::PaintSurface> _hairTool;
  engine::Weak<engine::Animator> _patientAnimator;
  engine::Weak<HairImplantCameraFollower> _hairImplantCameraFollower;

  void Start() override;
  void OnFirstPlasterCompleted();
  void OnSecondPlasterCompleted();
  void OnRollOnCompleted();
  void OnHairToolCompleted();
  void ReportWiring(Common::WiringReport& report) override;

 private:
  // The stage's score with the base's default feedback, and its report.
  void StageDone(bool report);
};

}  // namespace MiniGames::HairImplant_Minigame::HairImplantScripts
