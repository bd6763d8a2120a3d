/*
 * Filters a collider down to the instrument behind it, by layer first and then by whether it is
 * still held.
 */
#include "minigames/asist_the_surgeon/InstrumentTriggerRules.h"

#include "minigames/asist_the_surgeon/ObjectController.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

namespace {
constexpr int InstrumentLayer = 0;
}

ObjectController* ReleasedInstrument(engine::Collider& other) {
  if (other.gameObject().layer() != InstrumentLayer) return nullptr;
  // The collider may sit on a child of the instrument, hence the search through the parents; the
  // layer tested above is the collider's own.
  ObjectController* instrument = other.gameObject().GetComponentInParent<ObjectController>();
  // A held instrument never counts.
  if (!instrument || instrument->Selected()) return nullptr;
  return instrument;
}

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
