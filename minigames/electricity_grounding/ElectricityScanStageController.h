#pragma once
// Scene 1: the scanner comes in; the full gauge ends the scene and sends the
// scanner away. HzTriggerPoint marks the scan zone.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts {

class HzMachineBehaviourController;
class HzMachineController;

class HzTriggerPoint : public engine::Component {};

class ElectricityScanStageController : public engine::Component {
 public:
  engine::Event<> OnStageCompleted;
  engine::Weak<HzMachineBehaviourController> _hzMachineBehaviourController;
  engine::Weak<HzMachineController> _hzMachineController;

  void InitializeScene();
  void FinishStage();
};

}  // namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts
