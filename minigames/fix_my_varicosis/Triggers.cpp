/*
 * Passes contacts on to the hair, the needle controller and the vibration, and quietly skips a
 * receiver that is not there. The shaver gets its contact from physics directly, while the
 * needle's methods are called by the vein's trigger.
 */
#include "minigames/fix_my_varicosis/Triggers.h"

#include "minigames/fix_my_varicosis/Controller.h"
#include "minigames/fix_my_varicosis/Hair.h"
#include "minigames/fix_my_varicosis/NeedleController.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts::Triggers {

void ShaverTrigger::OnTriggerEnter(engine::Collider& other) {
  if (HairTrigger* hair = other.GetComponent<HairTrigger>())
    if (FixMyVaricosisScripts::Hair* h = hair->Hair()) h->OnHairShaved();
}

void NeedleTrigger::OnNeedleEnterVein() {
  if (NeedleController* needle = _needleController.Get()) needle->Anim_On();
  if (Controller* controller = Controller::Instance()) controller->Vibration_Selection();
}

void NeedleTrigger::OnNeedleExitVein() {
  if (NeedleController* needle = _needleController.Get()) needle->Anim_Off();
  if (Controller* controller = Controller::Instance()) controller->Vibration_Release();
}

// Runs once per counted drain step, so it stops coming when the vein is empty, even with the
// needle still inside.
void NeedleTrigger::OnNeedleGettingLiquid() {
  if (NeedleController* needle = _needleController.Get()) needle->GetLiquid();
}

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts::Triggers
