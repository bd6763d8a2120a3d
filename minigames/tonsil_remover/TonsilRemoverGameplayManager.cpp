/*
 * Runs the game as a chain of timers and completion events. Each stage start shows its tool,
 * initialises the behaviour, listens for its completion and opens the controller's input after
 * inputDelay. Each completion handler reports the stage, stops listening and starts what comes
 * next: the laser stage after the depressor, the closing routine after the laser.
 */
#include "minigames/tonsil_remover/TonsilRemoverGameplayManager.h"

#include "minigames/common/DelayedCall.h"
#include "minigames/tonsil_remover/LaserController.h"
#include "minigames/tonsil_remover/StickController.h"
#include "minigames/tonsil_remover/TonsilRemoverMinigameManager.h"
#include "minigames/tonsil_remover/ToolStageAnimation.h"

namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts {

namespace {
// A missing animator loses only its animation; the flow's timing does not depend on it.
void Fire(const engine::Weak<engine::Animator>& animator, std::string_view trigger) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}
}  // namespace

void TonsilRemoverGameplayManager::Start() {
  Common::After(*this, _enterWaitTime, [](TonsilRemoverGameplayManager& self) { self.OnStickLevelStarted(); });
}

void TonsilRemoverGameplayManager::OnStickLevelStarted() {
  if (engine::GameObject* stick = _stick.Get()) stick->SetActive(true);
  if (StickBehaviour* behaviour = _stickBehaviour.Get()) {
    behaviour->Initilize();
    // The listener is in place before the input opens, so the completion that swipes lead to is
    // not missed. Without the behaviour the game stays in this stage, since only this event leads
    // on to the laser.
    behaviour->OnStickCompleted.Add(this, &TonsilRemoverGameplayManager::OnStickLevelCompleted);
  }
  Common::After(*this, inputDelay, [](TonsilRemoverGameplayManager& self) {
    if (StickController* controller = self._stickController.Get()) controller->Initilize();
  });
}

void TonsilRemoverGameplayManager::OnStickLevelCompleted() {
  if (TonsilRemoverMinigameManager* manager = TonsilRemoverMinigameManager::Instance.Get()) {
    // The depressor's score is gained before its stage is reported complete.
    manager->GainScore(stageScore, {});
    manager->StageCompleted(true);
  }
  // Dropping the listener keeps a second completion from scoring again or starting the laser stage
  // twice.
  if (StickBehaviour* behaviour = _stickBehaviour.Get())
    behaviour->OnStickCompleted.Remove(this, &TonsilRemoverGameplayManager::OnStickLevelCompleted);
  Common::After(*this, laserStageDelay, [](TonsilRemoverGameplayManager& self) { self.OnLaserLevelStarted(); });
}

void TonsilRemoverGameplayManager::OnLaserLevelStarted() {
  if (engine::GameObject* laser = _laser.Get()) laser->SetActive(true);
  Fire(_cameraAnimator, TonsilRemoverClips::CameraLaserStage);
  if (LaserBehaviour* behaviour = _laserBehaviour.Get()) {
    behaviour->Initilize();
    behaviour->OnLaserCompleted.Add(this, &TonsilRemoverGameplayManager::OnLaserLevelCompleted);
  }
  Common::After(*this, inputDelay, [](TonsilRemoverGameplayManager& self) {
    if (LaserController* controller = self._laserController.Get()) controller->Initilize();
  });
}

void TonsilRemoverGameplayManager::OnLaserLevelCompleted() {
  // No score is gained here: the stones' score comes from RockDestroyerMoneyManager as each side
  // is cleared.
  if (TonsilRemoverMinigameManager* manager = TonsilRemoverMinigameManager::Instance.Get())
    manager->StageCompleted(true);
  if (LaserBehaviour* behaviour = _laserBehaviour.Get())
    behaviour->OnLaserCompleted.Remove(this, &TonsilRemoverGameplayManager::OnLaserLevelCompleted);
  StartCoroutine(FinishGameFlow());
}

// The waits add up: with delays of 1, 2 and 0.5 seconds the end animations start at 1, the laser
// goes at 3 and the finish is requested at 3.5. finishDelay is then handed on to the manager. The
// laser stays visible while the end animations begin.
engine::Routine TonsilRemoverGameplayManager::FinishGameFlow() {
  co_await engine::WaitSeconds{endAnimationDelay};
  Fire(_cameraAnimator, TonsilRemoverClips::CameraGameEnd);
  Fire(_patientAnimator, TonsilRemoverClips::PatientSingGameEnd);
  co_await engine::WaitSeconds{hideLaserDelay};
  if (engine::GameObject* laser = _laser.Get()) laser->SetActive(false);
  co_await engine::WaitSeconds{finishWait};
  if (TonsilRemoverMinigameManager* manager = TonsilRemoverMinigameManager::Instance.Get())
    manager->FinishMiniGame(true, finishDelay);
}

// The minigame manager is looked up through its Instance when needed, so it is not among the links
// reported here.
void TonsilRemoverGameplayManager::ReportWiring(Common::WiringReport& report) {
  report.Need("_stickBehaviour", static_cast<bool>(_stickBehaviour));
  report.Need("_laserBehaviour", static_cast<bool>(_laserBehaviour));
  report.Need("_stickController", static_cast<bool>(_stickController));
  report.Need("_laserController", static_cast<bool>(_laserController));
  report.Need("_stick", static_cast<bool>(_stick));
  report.Need("_laser", static_cast<bool>(_laser));
  report.Need("_patientAnimator", static_cast<bool>(_patientAnimator));
  report.Need("_cameraAnimator", static_cast<bool>(_cameraAnimator));
}

}  // namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts
