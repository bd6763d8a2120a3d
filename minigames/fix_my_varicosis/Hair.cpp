/*
 * Keeps one hair's cut state: a cut by the blade and a sweep both end in Shave, but only the cut
 * is reported to the controller.
 */
#include "minigames/fix_my_varicosis/Hair.h"

#include "minigames/fix_my_varicosis/Controller.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts {

void Hair::OnHairShaved() {
  if (_isShaved) return;
  // Marks the hair before reporting it, so if the controller sweeps the remaining hairs during
  // that call, this one is skipped.
  Shave();
  if (Controller* controller = Controller::Instance()) controller->OnHairShaved();
}

void Hair::AnimateShaveIfNotShaved() {
  if (!_isShaved) Shave();
}

void Hair::Shave() {
  _isShaved = true;
  if (Triggers::HairTrigger* trigger = _hairTrigger.Get()) trigger->gameObject().SetActive(false);
  if (engine::Animator* animator = _hairShaveAnimator.Get()) animator->SetTrigger(ShaveTrigger);
}

void Hair::ReportWiring(Common::WiringReport& report) {
  report.Need("_hairTrigger", static_cast<bool>(_hairTrigger));
  report.Need("_hairShaveAnimator", static_cast<bool>(_hairShaveAnimator));
}

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts
