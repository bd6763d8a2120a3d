#pragma once
// The XRayPlaster mini-game (a controller style manager): starts the
// controller after activation, reports its stage and wins when it finishes.
// The game panel hides its restart button during this game.
#include "minigames/common/ManagerStyles.h"
#include "minigames/xray_plaster/Controller.h"

namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts {

class XRayPlasterMiniGameManager : public Common::ControllerStyle<Controller> {
 public:
  XRayPlasterMiniGameManager() { _flags.HideRestartButton = true; }
};

}  // namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts
