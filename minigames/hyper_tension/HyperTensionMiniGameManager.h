#pragma once
// The mini-game of the blood-pressure measurement (a controller style
// manager): starts the controller after activation and wins when it finishes.
// The restart button is hidden; it cannot be failed.
#include "minigames/common/ManagerStyles.h"
#include "minigames/hyper_tension/Controller.h"

namespace MiniGames::HyperTension_Minigame::HyperTensionScripts {

class HyperTensionMiniGameManager : public Common::ControllerStyle<Controller> {
 public:
  HyperTensionMiniGameManager() { _flags.HideRestartButton = true; }
};

}  // namespace MiniGames::HyperTension_Minigame::HyperTensionScripts
