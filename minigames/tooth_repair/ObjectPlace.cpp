/*
 * Switches a gap's ghost and trigger objects on and off independently of each other, and links the
 * trigger back to its gap.
 */
#include "minigames/tooth_repair/ObjectPlace.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

void ObjectPlace::Init() {
  // An implant that meets the trigger reaches the gap through this link; until it is set,
  // GetObjectPlace gives null and the implant ignores the trigger.
  if (ObjectPlaceTrigger* trigger = _objectPlaceTrigger.Get()) trigger->Init(*this);
}

void ObjectPlace::GhostShow() {
  if (engine::GameObject* ghost = _ghostObject.Get(); ghost && !ghost->activeSelf()) ghost->SetActive(true);
}

void ObjectPlace::GhostHide() {
  if (engine::GameObject* ghost = _ghostObject.Get(); ghost && ghost->activeSelf()) ghost->SetActive(false);
}

void ObjectPlace::TriggerActivate() {
  if (ObjectPlaceTrigger* trigger = _objectPlaceTrigger.Get()) trigger->gameObject().SetActive(true);
}

void ObjectPlace::TriggerDeactivate() {
  if (ObjectPlaceTrigger* trigger = _objectPlaceTrigger.Get()) trigger->gameObject().SetActive(false);
}

// _placeParent is left out because nothing here depends on it.
void ObjectPlace::ReportWiring(Common::WiringReport& report) {
  report.Need("_ghostObject", static_cast<bool>(_ghostObject));
  report.Need("_tooth", static_cast<bool>(_tooth));
  report.Need("_objectPlaceTrigger", static_cast<bool>(_objectPlaceTrigger));
}

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
