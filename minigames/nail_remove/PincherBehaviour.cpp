/*
 * Watches how far the controller has drawn the jaw and turns it into bar fill, haptic ticks and
 * the end of the pull. The trigger callback hands the nail to the controller, Update then polls
 * PinchPositionZ, and the finishing event calls back into the controller through the listener
 * added in Start.
 */
#include "minigames/nail_remove/PincherBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/nail_remove/PincherController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace MiniGames::NailRemove_Minigame::NailRemoveScripts {

using MiniGameSystem::Managers::VibrationManager;

void PincherBehaviour::Start() {
  if (engine::GameObject* bar = _loadingBar._barParent.Get()) {
    // The scale is read before the bar is zeroed, as Show needs it as its target size.
    _initialScale = bar->transform().localScale();
    bar->transform().SetLocalScale(engine::kZero);
  }
  _loadingBar.shownScale = _initialScale;
  _loadingBar.showSeconds = _barSeconds;
  _loadingBar.hideSeconds = _barSeconds;
  if (PincherController* controller = Controller.Get())
    OnNailRemoved.Add(controller, &PincherController::RemoveNailCompletely);
}

void PincherBehaviour::Update() {
  if (_nailRemoved) return;
  const PincherController* controller = Controller.Get();
  if (!controller) return;
  // A z of -0.5 against a full pull of -2 gives 0.25, so the bar shows 0.75.
  const float ratio = controller->PinchPositionZ() / _fullPull;
  _loadingBar.SetFill(1.0f - ratio);
  // The mark moves only on a tick, so slow pulls add up until they pass the step.
  if (ratio - _lastPositionRatio > _tickStep) {
    VibrationManager::TransientVibration(_tickIntensity, _tickSharpness);
    _lastPositionRatio = ratio;
  }
  if (ratio >= 1.0f) {
    VibrationManager::TransientVibration(_outIntensity, _outSharpness);
    OnNailRemoved.Raise();
    DeactivateBar();
    // From here Update returns early, which keeps the event from being raised again.
    _nailRemoved = true;
  }
}

void PincherBehaviour::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() != NailLayer || _snapped) return;
  VibrationManager::TransientVibration(_snapIntensity, _snapSharpness);
  if (PincherController* controller = Controller.Get()) controller->SnapToNail(other.gameObject());
  ActivateBar();
  _snapped = true;
}

void PincherBehaviour::ActivateBar() { _loadingBar.Show(); }

void PincherBehaviour::DeactivateBar() { _loadingBar.Hide(); }

void PincherBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("Controller", static_cast<bool>(Controller));
  _loadingBar.ReportWiring(report, "_loadingBar");
}

}  // namespace MiniGames::NailRemove_Minigame::NailRemoveScripts
