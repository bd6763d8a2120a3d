/*
 * Connects the needle to the finger while its control is on, and shows how full it is. Movement is
 * left to ToolMovement and the look to NeedleVisual.
 */
#include "minigames/fix_my_varicosis/NeedleController.h"

#include "minigames/fix_my_varicosis/Controller.h"
#include "platform/anim/Animator.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts {

void NeedleController::Control_Enabled() {
  // Looked up on the first enable and kept; an empty reference is tried again next time.
  if (!_inputHandler)
    if (Controller* controller = Controller::Instance()) _inputHandler = controller->GenericInputHandler();
  NeedleMovement* movement = _needleMovement.Get();
  // The cast makes the object match the base-class method; Control_Disabled removes the same pair.
  if (GenericInputHandler* input = _inputHandler.Get(); input && movement)
    input->OnDrag.Add(static_cast<ToolMovement*>(movement), &ToolMovement::Control_OnDrag);
  if (movement) movement->Control_Activate();
}

void NeedleController::Control_Disabled() {
  NeedleMovement* movement = _needleMovement.Get();
  if (GenericInputHandler* input = _inputHandler.Get(); input && movement)
    input->OnDrag.Remove(static_cast<ToolMovement*>(movement), &ToolMovement::Control_OnDrag);
  if (movement) movement->Control_DeActivate();
}

void NeedleController::Anim_Start() { PopIn(_needleMovement.Get(), *this); }

void NeedleController::Anim_End() { PopOut(_needleMovement.Get(), *this); }

void NeedleController::Anim_On() {
  if (NeedleVisual* visual = _needleVisual.Get()) visual->Anim_On();
}

void NeedleController::Anim_Off() {
  if (NeedleVisual* visual = _needleVisual.Get()) visual->Anim_Off();
}

// Adds a fixed amount per call, with no upper limit here. At 0.0025 a step, 100 steps give 0.25,
// so four such veins fill the needle to 1.0. The count grows even when there is no visual to show
// it.
void NeedleController::GetLiquid() {
  _liquidCounter += _liquidPerStep;
  if (NeedleVisual* visual = _needleVisual.Get())
    if (engine::Animator* child = visual->_childAnimator.Get()) child->SetFloat(FullnessParameter, _liquidCounter);
}

void NeedleController::ReportWiring(Common::WiringReport& report) {
  report.Need("_needleMovement", static_cast<bool>(_needleMovement));
  report.Need("_needleVisual", static_cast<bool>(_needleVisual));
}

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts
