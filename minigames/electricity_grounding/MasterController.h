#pragma once
// The scene flow: scan, then the poles after a delay, then the charge after
// another; the healed man plays the outro and the game finishes.
#include <string_view>

#include "minigames/electricity_grounding/ElectricityGroundingSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts {

class ElectricityGroundingMiniGameManager;
class ElectricityScanStageController;
class ElectroPoleStageController;
class ElectricityExchangeStageController;

class MasterController : public engine::Component, public MasterSettings {
 public:
  static constexpr std::string_view Outro = "Outro";
  static constexpr std::string_view SecondStage = "SecondStage";

  engine::Weak<engine::Animator> _cameraAnimator;
  engine::Weak<engine::Animator> _manAnimator;
  engine::Weak<ElectricityGroundingMiniGameManager> miniGameManager;
  engine::Weak<ElectricityScanStageController> _electricityScanStageController;
  engine::Weak<ElectroPoleStageController> _electropoleStageController;
  engine::Weak<ElectricityExchangeStageController> _electricityExchangeStageController;

  void StartFirstScene();
  void StartSecondScene();
  void StartThirdScene();
  void EndGame();

 private:
  bool ended = false;
};

}  // namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts
