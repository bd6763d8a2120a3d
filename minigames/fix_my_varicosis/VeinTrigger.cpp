/*
 * Counts the physics steps a needle spends inside and passes each one to the vein, then to the
 * needle, and the last to the controller. Colliders without a NeedleTrigger are ignored.
 */
#include "minigames/fix_my_varicosis/VeinTrigger.h"

#include "minigames/fix_my_varicosis/Controller.h"
#include "minigames/fix_my_varicosis/Triggers.h"
#include "minigames/fix_my_varicosis/Vein.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts::Triggers {

void VeinTrigger::OnTriggerEnter(engine::Collider& other) {
  if (NeedleTrigger* needle = other.GetComponent<NeedleTrigger>()) needle->OnNeedleEnterVein();
}

void VeinTrigger::OnTriggerExit(engine::Collider& other) {
  if (NeedleTrigger* needle = other.GetComponent<NeedleTrigger>()) needle->OnNeedleExitVein();
}

void VeinTrigger::OnTriggerStay(engine::Collider& other) {
  NeedleTrigger* needle = other.GetComponent<NeedleTrigger>();
  // Once the count reaches 100 this returns early, so completion is reported a single time, on the
  // step from 99 to 100.
  if (!needle || _triggerCounter >= Vein::SuckSteps) return;
  const int steps = ++_triggerCounter;
  if (Vein* vein = _vein.Get()) vein->OnVeinSuck(steps);
  needle->OnNeedleGettingLiquid();
  if (steps == Vein::SuckSteps)
    if (Controller* controller = Controller::Instance()) controller->OnVeinCompleted();
}

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts::Triggers
