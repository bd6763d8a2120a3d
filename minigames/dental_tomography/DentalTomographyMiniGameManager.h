#pragma once
// The game's mini-game: starts the controller after activation, reports its
// stage and wins when it finishes.
#include "minigames/common/ManagerStyles.h"
#include "minigames/dental_tomography/Controller.h"

namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts {

class DentalTomographyMiniGameManager : public Common::ControllerStyle<Controller> {};

}  // namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts
