#pragma once
// The game's MiniGameManager: the scene controller runs the level and reports
// its two stages and its end; the game cannot be lost and hides the restart.
#include "minigames/common/ManagerStyles.h"
#include "minigames/fix_my_varicosis/Controller.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts {

class FixMyVaricosisMiniGameManager : public Common::ControllerStyle<Controller> {
 public:
  FixMyVaricosisMiniGameManager() { _flags.HideRestartButton = true; }
};

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts
