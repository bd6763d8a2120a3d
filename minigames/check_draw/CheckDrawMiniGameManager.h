#pragma once
// The game's mini-game: starts the controller after activation, reports its
// stage and wins when it finishes.
#include "minigames/check_draw/Controller.h"
#include "minigames/common/ManagerStyles.h"

namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts {

class CheckDrawMiniGameManager : public Common::ControllerStyle<Controller> {};

}  // namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts
