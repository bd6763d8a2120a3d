/*
 * Runs one shaver look: while control is on, each drag goes both to the movement, which steers the
 * model, and to this class, which decides whether the blade cuts. The blade is a child object
 * whose active flag is the cutting state, so no separate flag is kept. Control_Disabled undoes the
 * subscriptions of Control_Enabled and also stops the cutting.
 */
#include "minigames/fix_my_varicosis/ShaverController.h"

#include "minigames/fix_my_varicosis/Controller.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts {

void ShaverController::Control_Enabled() {
  // The controller is fetched along with the input handler, and the release and select handlers
  // reuse it later.
  if (!_inputHandler) {
    _controller = Controller::Instance();
    if (Controller* controller = _controller.Get()) _inputHandler = controller->GenericInputHandler();
  }
  ShaverMovement* movement = _shaverMovement.Get();
  if (GenericInputHandler* input = _inputHandler.Get()) {
    if (movement) input->OnDrag.Add(static_cast<ToolMovement*>(movement), &ToolMovement::Control_OnDrag);
    input->OnDrag.Add(this, &ShaverController::Control_OnDrag);
    input->OnRelease.Add(this, &ShaverController::Control_OnRelease);
    input->OnSelect.Add(this, &ShaverController::Control_OnSelect);
  }
  if (movement) movement->Control_Activate();
}

void ShaverController::Control_Disabled() {
  ShaverMovement* movement = _shaverMovement.Get();
  if (GenericInputHandler* input = _inputHandler.Get()) {
    if (movement) input->OnDrag.Remove(static_cast<ToolMovement*>(movement), &ToolMovement::Control_OnDrag);
    input->OnDrag.Remove(this, &ShaverController::Control_OnDrag);
    input->OnRelease.Remove(this, &ShaverController::Control_OnRelease);
    input->OnSelect.Remove(this, &ShaverController::Control_OnSelect);
  }
  if (movement) movement->Control_DeActivate();
  // With the drag handler gone, nothing else here would switch the blade off.
  SetCutting(false);
}

void ShaverController::Control_OnDrag(engine::PointerEventData& data) {
  // Strictly greater: with the default of 1, a delta of 1.0 does not cut and 1.5 does. Sideways
  // and downward drags turn the blade off.
  const bool upward = data.delta.y > _cutAboveDeltaY;
  if (ShaverVisual* visual = _shaverVisual.Get()) {
    if (upward)
      visual->Anim_On();
    else
      visual->Anim_Off();
  }
  SetCutting(upward);
}

void ShaverController::Control_OnRelease(engine::PointerEventData& /*data*/) {
  // Only the visual stops here; the blade keeps the state the last drag gave it until another drag
  // or Control_Disabled.
  if (ShaverVisual* visual = _shaverVisual.Get()) visual->Anim_Off();
  if (Controller* controller = _controller.Get()) controller->ContinuousVibration_Stop();
}

void ShaverController::Control_OnSelect(engine::PointerEventData& /*data*/) {
  if (Controller* controller = _controller.Get()) controller->ContinuousVibration_Start();
}

void ShaverController::SetCutting(bool on) {
  Triggers::ShaverTrigger* blade = _shaverTrigger.Get();
  // Compares the blade's own flag, not its state in the hierarchy, so the check holds even under
  // an inactive model, and repeated drags cause no needless switching.
  if (blade && blade->gameObject().activeSelf() != on) blade->gameObject().SetActive(on);
}

bool ShaverController::IsCutting() const {
  const Triggers::ShaverTrigger* blade = _shaverTrigger.Get();
  // Stricter than the flag: a blade switched on under a hidden model does not count as cutting.
  return blade && blade->gameObject().activeInHierarchy();
}

void ShaverController::Anim_Start() { PopIn(_shaverMovement.Get(), *this); }

void ShaverController::Anim_End() { PopOut(_shaverMovement.Get(), *this); }

void ShaverController::Anim_Shave() {
  if (ShaverVisual* visual = _shaverVisual.Get())
    if (engine::Animator* child = visual->_childAnimator.Get()) child->SetTrigger(ShaveTrigger);
}

void ShaverController::ReportWiring(Common::WiringReport& report) {
  report.Need("_shaverMovement", static_cast<bool>(_shaverMovement));
  report.Need("_shaverVisual", static_cast<bool>(_shaverVisual));
  report.Need("_shaverTrigger", static_cast<bool>(_shaverTrigger));
}

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts
