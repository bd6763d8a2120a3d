/*
 * Runs the puzzle's ending as one chain. Start waits, then OnStretcherLevelStarted subscribes to
 * the main stretcher; its event leads to OnStretcherLevelCompleted, which reports the stage and
 * starts FinishGameFlow, and that coroutine pays, fires the two animators and closes the level.
 * Targets are looked up again at each step through weak references, so a missing one skips its own
 * step and the rest still runs.
 */
#include "minigames/stretcher_rescue/StretcherGameplayManager.h"

#include "minigames/stretcher_rescue/StretcherBehaviour.h"
#include "minigames/stretcher_rescue/StretcherMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/tween/Tween.h"

namespace MiniGames::StretcherRescue_Minigame::StretcherRescueScripts {

void StretcherGameplayManager::Start() {
  // The delayed call holds a weak reference, so a manager destroyed during the wait is not called.
  engine::Weak<StretcherGameplayManager> self(this);
  engine::Tween::DelayedCall(gameObject(), _listenDelay, [self] {
    if (StretcherGameplayManager* s = self.Get()) s->OnStretcherLevelStarted();
  });
}

void StretcherGameplayManager::OnStretcherLevelStarted() {
  // The event is latched, so an exit reached before now is heard at once.
  if (StretcherBehaviour* main = _stretcherBehaviour.Get())
    main->LevelCompleted.Add(this, &StretcherGameplayManager::OnStretcherLevelCompleted);
}

void StretcherGameplayManager::OnStretcherLevelCompleted() {
  // Unsubscribing first keeps a repeated event from paying the score and starting the flow twice.
  if (StretcherBehaviour* main = _stretcherBehaviour.Get())
    main->LevelCompleted.Remove(this, &StretcherGameplayManager::OnStretcherLevelCompleted);
  if (StretcherMinigameManager* manager = StretcherMinigameManager::Instance.Get()) manager->StageCompleted(true);
  StartCoroutine(FinishGameFlow());
}

// The waits add up: with the default settings the score comes 0.5 s after completion, the door at
// 0.7 s and the finish call at 3.3 s.
engine::Routine StretcherGameplayManager::FinishGameFlow() {
  co_await engine::WaitSeconds{_scoreWait};
  if (StretcherMinigameManager* manager = StretcherMinigameManager::Instance.Get()) manager->GainScore(_score, {});
  // Straight to the haptics package: it plays with vibration switched off and through the lock.
  engine::sdk::Haptics::Current().Play(engine::sdk::HapticTypes::Success);
  if (engine::Animator* camera = _cameraAnimator.Get()) camera->SetTrigger("Finish");
  co_await engine::WaitSeconds{_doorWait};
  if (engine::Animator* door = _doorAnimator.Get()) door->SetTrigger("OpenDoor");
  co_await engine::WaitSeconds{_finishWait};
  if (StretcherMinigameManager* manager = StretcherMinigameManager::Instance.Get())
    manager->FinishMiniGame(true, _finishDelay);
}

void StretcherGameplayManager::ReportWiring(Common::WiringReport& report) {
  report.Need("_stretcherBehaviour", static_cast<bool>(_stretcherBehaviour));
  report.Need("_doorAnimator", static_cast<bool>(_doorAnimator));
  report.Need("_cameraAnimator", static_cast<bool>(_cameraAnimator));
}

}  // namespace MiniGames::StretcherRescue_Minigame::StretcherRescueScripts
