#pragma once
// The cuff section: while enabled, the slider takes the finger's drags, the
// swipe bar and the strap show its smoothed share, the tutorial goes once the
// share passes its target, and at the slider's end the bar shrinks away and
// the section ends.
#include "minigames/common/Wiring.h"
#include "minigames/hyper_tension/HyperTensionSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::HyperTension_Minigame::HyperTensionScripts {

class Controller;
class SliderController;

class BandController : public engine::Component, public BandSettings, public Common::WiredComponent {
 public:
  static constexpr const char* StrapPercent = "StrapPercent";
  // The swipe bar's blend shape: 100 empty, 0 full.
  static constexpr float EmptyBar = 100.0f;

  BandController() : Component(NoUpdates{}) {}

  engine::Weak<SliderController> _sliderController;
  engine::Weak<engine::Animator> _bandAnimator;
  engine::Weak<engine::GameObject> _barParent;
  engine::Weak<engine::SkinnedMeshRenderer> _barRenderer;
  engine::Weak<engine::GameObject> _tutorialObject;
  engine::Weak<Controller> _controller;

  void Control_Enabled();
  void Control_Disabled();
  void EndSection();
  void CloseTutorial();
  void UpdateRenderers(float percent);

  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::HyperTension_Minigame::HyperTensionScripts
