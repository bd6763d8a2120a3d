/*
 * Starts the stretcher once the game is active and turns the end of a run into a delayed win or a
 * rewarded popup.
 */
#include "minigames/stretch_er/StretchERMiniGameManager.h"

#include "minigames/stretch_er/StretcherController.h"

namespace MiniGames::StretchER_Minigame::StretchERScripts {

void StretchERMiniGameManager::OnJustAfterMiniGameActivated() {
  if (StretcherController* controller = stretcherController.Get()) controller->InitStretcher();
}

void StretchERMiniGameManager::FinishGame(bool isSuccess) {
  // Only the win goes through FinishMiniGame here; the crash just opens the popup.
  if (isSuccess)
    FinishMiniGame(true, WinDelay);
  else
    OpenRewardedPopup();
}

void StretchERMiniGameManager::ReportWiring(Common::WiringReport& report) {
  KitMiniGameManager::ReportWiring(report);
  report.Need("stretcherController", static_cast<bool>(stretcherController));
}

}  // namespace MiniGames::StretchER_Minigame::StretchERScripts
