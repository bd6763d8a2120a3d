#pragma once
// Scene 2: the man and the tool play their intro, the hint arrows show and the
// poles come loose; both poles on their points end the scene, once.
#include <string_view>

#include "minigames/electricity_grounding/ElectricityGroundingSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts {

class ElectroPoleController;

class ElectropoleMasterController : public engine::Component {
 public:
  engine::Weak<ElectroPoleController> _leftPole;
  engine::Weak<ElectroPoleController> _rightPole;
  engine::Weak<engine::Transform> buttonTransform;
  engine::Weak<engine::Transform> _looseParent;  // the game's root
  engine::Event<> OnPolesConnect;

  void InitPoles();
  void CheckSnaps();
  void DeParentButton();

 private:
  bool _forOnce = false;
};

class ElectroPoleStageController : public engine::Component, public PoleStageSettings {
 public:
  static constexpr std::string_view SecondStage = "SecondStage";
  static constexpr std::string_view Intro = "Intro";

  engine::Weak<engine::Animator> _manAnimator;
  engine::Weak<engine::Animator> _toolAnimator;
  engine::Weak<ElectropoleMasterController> electropoleMasterController;
  engine::Weak<engine::GameObject> _rightArrow;
  engine::Weak<engine::GameObject> _leftArrowArrow;
  engine::Weak<engine::Transform> _rightPole;
  engine::Weak<engine::Transform> _leftPole;
  // Where the poles go when they come loose: the game's own root, so they leave with the game.
  engine::Weak<engine::Transform> _looseParent;
  engine::Event<> OnStageCompleted;

  void InitializeScene();

 private:
  void PolesConnected() { OnStageCompleted.Raise(); }
};

}  // namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts
