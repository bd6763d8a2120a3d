/*
 * Extends the base style's wiring check with the touch input, which the manager needs to hand to
 * its level.
 */
#include "minigames/who_bit_me/WhoBitMeMinigameManager.h"

#include "minigames/who_bit_me/WhoBiteLevelManager.h"

namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts {

void WhoBitMeMinigameManager::ReportWiring(Common::WiringReport& report) {
  ShownLevelStyle::ReportWiring(report);
  report.Need("_inputHandler", static_cast<bool>(_inputHandler));
}

}  // namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts
