#pragma once
// What the drop zone and the tray both ask of an entering collider: an
// instrument on the default layer that the player has let go.
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

class ObjectController;

// The released instrument behind `other`, or null when it does not count.
ObjectController* ReleasedInstrument(engine::Collider& other);

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
