#include "minigames/electricity_grounding/HzMachineController.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/electricity_grounding/HzMachineBehaviourController.h"

namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts {

using Common::DragAxes;

// Local x and y; the lean is computed every frame, the smoothing only while taking the finger.
HzMachineController::HzMachineController()
    : DragToolController(DragAxes::Two(Common::DragSpace::Local, DragAxes::Axis::X, 1.0f, DragAxes::Axis::Y, 1.0f),
                         {Common::TiltForm::RotationValues, Common::TiltTiming::EveryFrame}) {}

void HzMachineController::OnObjectRelease(engine::PointerEventData& /*data*/) {
  if (HzMachineBehaviourController* gauge = _behaviourController.Get()) gauge->StopTool();
}

void HzMachineController::OnDisposed() { MiniGameSystem::Managers::VibrationManager::StopContinuousHaptic(); }

void HzMachineController::Dispose() {
  DragToolController::Dispose();
  SetEnabled(false);
}

}  // namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts
