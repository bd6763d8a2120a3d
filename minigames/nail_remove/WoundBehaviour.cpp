/*
 * Collects rub amounts into one healing total and mirrors it in the animator and the bar until it
 * reaches 1. The bar has to be activated separately, as rubbing does not show it.
 */
#include "minigames/nail_remove/WoundBehaviour.h"

namespace MiniGames::NailRemove_Minigame::NailRemoveScripts {

void WoundBehaviour::SetWoundMotionTime(float value) {
  if (_healed) return;
  _motionTime += value;
  if (engine::Animator* animator = _animator.Get())
    animator->SetFloat(MotionTimeParameter, engine::Clamp01(_motionTime));
  _loadingBar.SetFill(1.0f - _motionTime);
  if (_motionTime >= 1.0f) {
    // Set before the event is raised, so a rub sent by a listener is already ignored.
    _healed = true;
    OnWoundHealed.Raise();
    if (engine::Component* fade = _gradualFade.Get()) fade->SetEnabled(false);
    DeactivateBar();
  }
}

void WoundBehaviour::ActivateBar() {
  // Guards against replaying the pop-in when the roll-on enters the trigger again.
  if (_barActivated) return;
  _barActivated = true;
  _loadingBar.shownScale = {_barScale, _barScale, _barScale};
  _loadingBar.showSeconds = _barSeconds;
  _loadingBar.Show();
}

void WoundBehaviour::DeactivateBar() {
  _loadingBar.hideSeconds = _barSeconds;
  _loadingBar.Hide();
}

void WoundBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_animator", static_cast<bool>(_animator));
  _loadingBar.ReportWiring(report, "_loadingBar");
}

}  // namespace MiniGames::NailRemove_Minigame::NailRemoveScripts
