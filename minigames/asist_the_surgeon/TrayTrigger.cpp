/*
 * Switches off the physics of a released instrument that enters the tray, with one latch shared by
 * all colliders.
 */
#include "minigames/asist_the_surgeon/TrayTrigger.h"

#include "minigames/asist_the_surgeon/InstrumentTriggerRules.h"
#include "minigames/asist_the_surgeon/ObjectController.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

void TrayTrigger::OnTriggerEnter(engine::Collider& other) {
  if (_isTrigger) return;
  ObjectController* instrument = ReleasedInstrument(other);
  if (!instrument) return;
  // Latched after the filter has accepted the instrument, so a held instrument or another collider
  // does not use up the latch.
  _isTrigger = true;
  instrument->PhysicsDeactivate();
}

void TrayTrigger::OnTriggerExit(engine::Collider& /*other*/) { _isTrigger = false; }

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
