/*
 * Adds the interview's own needs to the base manager's wiring report: the answer buttons, the
 * parent that scales them, and at least one level to play.
 */
#include "minigames/nurse_interview/NurseInterviewMinigameManager.h"

#include "minigames/nurse_interview/NurseButtonHandler.h"

namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts {

void NurseInterviewMinigameManager::ReportWiring(Common::WiringReport& report) {
  KitMiniGameManager::ReportWiring(report);
  report.NeedAll("_buttonHandlers", _buttonHandlers);
  report.Need("buttonsParent", static_cast<bool>(buttonsParent));
  report.Need("_levels", !_levels.empty());
}

}  // namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts
