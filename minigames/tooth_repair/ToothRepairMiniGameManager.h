#pragma once
// The game's mini-game: starts the controller after activation, reports its two
// stages and wins when the outro has played.
#include "minigames/common/ManagerStyles.h"
#include "minigames/tooth_repair/Controller.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

class ToothRepairMiniGameManager : public Common::ControllerStyle<Controller> {};

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
