/*
 * Turns a trigger contact into an event by looking for each kind of piece on the collider. The
 * three lookups are independent, so a collider carrying several pieces raises several events, and
 * a bin without a trash point raises none.
 */
#include "minigames/serum_creation/SyringeTrigger.h"

#include "minigames/serum_creation/SerumPieces.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts {

void SyringeTrigger::OnTriggerEnter(engine::Collider& other) {
  if (auto* bottle = other.GetComponent<SerumBottleBehaviour>())
    TouchedBottle.Raise(bottle->GetFillSpot(), bottle->GetLiquidType());
  if (auto* serum = other.GetComponent<SerumBehaviour>()) TouchedSerum.Raise(serum->GetDropSpot());
  if (auto* bin = other.GetComponent<TrashBinBehaviour>())
    if (engine::Transform* point = bin->GetTrashPoint()) SentToTrash.Raise(*point);
}

}  // namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts
