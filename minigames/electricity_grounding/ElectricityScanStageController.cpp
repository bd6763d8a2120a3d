/*
 * Links the gauge's end signal to this stage's completion: InitializeScene subscribes before it
 * starts the scanner, and FinishStage raises OnStageCompleted and then disposes of the scanner. A
 * missing gauge or scanner is skipped.
 */
#include "minigames/electricity_grounding/ElectricityScanStageController.h"

#include "minigames/electricity_grounding/HzMachineBehaviourController.h"
#include "minigames/electricity_grounding/HzMachineController.h"

namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts {

void ElectricityScanStageController::InitializeScene() {
  if (HzMachineBehaviourController* gauge = _hzMachineBehaviourController.Get())
    gauge->OnStageEndSignal.Add(this, &ElectricityScanStageController::FinishStage);
  if (HzMachineController* scanner = _hzMachineController.Get()) scanner->InitializeTool();
}

void ElectricityScanStageController::FinishStage() {
  // Listeners are told before Dispose, so the scanner is not yet disposed when they are called.
  OnStageCompleted.Raise();
  if (HzMachineController* scanner = _hzMachineController.Get()) scanner->Dispose();
}

}  // namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts
