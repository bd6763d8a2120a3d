/*
 * Ties the swipe slider to what it drives: enabling subscribes the slider to the drag input and
 * this component to the slider's three events, and disabling undoes the same set. While enabled,
 * the smoothed share flows from the slider to the bar and the strap. Reaching the maximum hides
 * the bar and tells the controller, which in turn calls Control_Disabled here.
 */
#include "minigames/hyper_tension/BandController.h"

#include "core/input/GenericInputHandler.h"
#include "minigames/hyper_tension/Controller.h"
#include "minigames/hyper_tension/SliderController.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HyperTension_Minigame::HyperTensionScripts {

namespace {

GenericInputHandler* InputOf(const engine::Weak<Controller>& controller) {
  Controller* c = controller.Get();
  return c ? c->InputHandler() : nullptr;
}

}  // namespace

void BandController::Control_Enabled() {
  // Controller::Init stores the instance before it starts this section; the handler lookup below
  // depends on that order.
  _controller = Controller::Instance.Get();
  SliderController* slider = _sliderController.Get();
  if (!slider) return;
  if (GenericInputHandler* input = InputOf(_controller)) input->OnDrag.Add(slider, &SliderController::Control_OnDrag);
  slider->OnPercentReachedMax.Add(this, &BandController::EndSection);
  slider->OnPercentReachedTarget.Add(this, &BandController::CloseTutorial);
  slider->OnPercentChange.Add(this, &BandController::UpdateRenderers);
  slider->Update_Enabled();
}

void BandController::Control_Disabled() {
  SliderController* slider = _sliderController.Get();
  if (!slider) return;
  if (GenericInputHandler* input = InputOf(_controller))
    input->OnDrag.Remove(slider, &SliderController::Control_OnDrag);
  slider->OnPercentReachedMax.Remove(this, &BandController::EndSection);
  slider->OnPercentReachedTarget.Remove(this, &BandController::CloseTutorial);
  slider->OnPercentChange.Remove(this, &BandController::UpdateRenderers);
  slider->Update_Disabled();
}

// Runs inside the slider's OnPercentReachedMax, and the controller's call leads back to
// Control_Disabled, so this handler is removed while that event is still being raised.
void BandController::EndSection() {
  if (engine::GameObject* bar = _barParent.Get())
    engine::Tween::Scale(*bar, engine::kZero, _barHideSeconds).SetEase(engine::EaseType::InBack);
  if (Controller* controller = _controller.Get()) controller->BandSwipeSection_End();
}

void BandController::CloseTutorial() {
  if (engine::GameObject* tutorial = _tutorialObject.Get()) tutorial->SetActive(false);
}

void BandController::UpdateRenderers(float percent) {
  // The weight runs against the share: 0.25 gives 100 - 100 * 0.25 = 75, and 1 gives 0.
  if (engine::SkinnedMeshRenderer* bar = _barRenderer.Get()) bar->SetBlendShapeWeight(0, EmptyBar - EmptyBar * percent);
  if (engine::Animator* band = _bandAnimator.Get()) band->SetFloat(StrapPercent, percent);
}

void BandController::ReportWiring(Common::WiringReport& report) {
  report.Need("_sliderController", static_cast<bool>(_sliderController));
  report.Need("_bandAnimator", static_cast<bool>(_bandAnimator));
  report.Need("_barParent", static_cast<bool>(_barParent));
  report.Need("_barRenderer", static_cast<bool>(_barRenderer));
  report.Need("_tutorialObject", static_cast<bool>(_tutorialObject));
}

}  // namespace MiniGames::HyperTension_Minigame::HyperTensionScripts
