/*
 * Connects the host's activation to the picker and the picker's result back to the host. Success
 * finishes the mini-game after the rules' delay, while failure opens the rewarded popup and leaves
 * the finish pending here.
 */
#include "minigames/stage_based/StageMinigameManager.h"

#include "minigames/stage_based/StageGameplay.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::StageBased {

engine::Camera* StageMinigameManager::MiniGameCamera() { return _miniGameCamera.Get(); }
engine::Canvas* StageMinigameManager::MiniGameCanvas() { return _miniGameCanvas.Get(); }

void StageMinigameManager::ReportWiring(Common::WiringReport& report) {
  report.Need("_miniGameCamera", static_cast<bool>(_miniGameCamera));
  report.Need("_miniGameCanvas", static_cast<bool>(_miniGameCanvas));
  report.Need("_gameplay", static_cast<bool>(_gameplay));
}

void StageMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
  // Comes first because InitGameplay can start a stage at once, and the static stage and score
  // reports reach the manager only through the stored instance.
  StoreInstance();
  StageGameplay* gameplay = _gameplay.Get();
  if (!gameplay) {
    engine::Debug::LogErrorFormat("{}: no gameplay to start", gameObject().name());
    return;
  }
  gameplay->InitGameplay(minigameLevelIndex);
  gameplay->FinishGameplay.Add(this, &StageMinigameManager::FinishGame);
}

void StageMinigameManager::FinishGame(bool isSuccess) {
  if (isSuccess)
    FinishMiniGame(true, _rules.finishDelay);
  else
    OpenRewardedPopup();
}

}  // namespace MiniGames::StageBased
