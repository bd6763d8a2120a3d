/*
 * Chains the whole game through delays and completion events: a wait, the cream stage, a pause,
 * the ring stage, then the finish. Each stage is started here and reports back through its own
 * event, whose handler scores it and sets up what follows. Score and completion go to the manager
 * instance, while the closing waits live in a coroutine.
 */
#include "minigames/ring_stuck/RingStuckGameplayManager.h"

#include "minigames/common/DelayedCall.h"
#include "minigames/ring_stuck/CreamBehaviour.h"
#include "minigames/ring_stuck/CreamController.h"
#include "minigames/ring_stuck/RingController.h"
#include "minigames/ring_stuck/RingStuckMinigameManager.h"
#include "platform/sdk/haptics/Haptics.h"

namespace MiniGames::RingStuck_Minigame::RingStuckScripts {

namespace {

// Straight to the haptics package: it plays with vibration switched off and through the lock.
void SuccessHaptic() { engine::sdk::Haptics::Current().Play(engine::sdk::HapticTypes::Success); }

void Trigger(const engine::Weak<engine::Animator>& animator, std::string_view name) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(name);
}

}  // namespace

void RingStuckGameplayManager::Start() {
  Common::After(*this, _enterWaitTime, [](RingStuckGameplayManager& flow) { flow.OnCreamLevelStart(); });
}

void RingStuckGameplayManager::OnCreamLevelStart() {
  if (CreamController* tube = _creamController.Get()) tube->Starting();
  if (CreamBehaviour* cream = _creamBehaviour.Get()) {
    // Subscribing after Initialize misses nothing, since the cream stage raises its event from a
    // delayed call that Update schedules.
    cream->Initialize();
    cream->CreamLevelCompleted.Add(this, &RingStuckGameplayManager::OnCreamLevelCompleted);
  }
}

// Shared by both stages, so each earns _stageScore and counts as a success. The haptic plays even
// when there is no manager instance.
void RingStuckGameplayManager::StageDone() {
  if (RingStuckMinigameManager* manager = RingStuckMinigameManager::Instance.Get()) {
    manager->GainScore(_stageScore, {});
    manager->StageCompleted(true);
  }
  SuccessHaptic();
}

// Runs inside the event's own Raise and removes itself there, so the event has to tolerate that;
// OnRingLevelCompleted does the same.
void RingStuckGameplayManager::OnCreamLevelCompleted() {
  StageDone();
  if (CreamBehaviour* cream = _creamBehaviour.Get())
    cream->CreamLevelCompleted.Remove(this, &RingStuckGameplayManager::OnCreamLevelCompleted);
  if (CreamController* tube = _creamController.Get()) tube->Dispose();
  // The delay counts from the start of the tube's exit slide, not from its end.
  Common::After(*this, _ringStartDelay, [](RingStuckGameplayManager& flow) { flow.OnRingLevelStarted(); });
}

void RingStuckGameplayManager::OnRingLevelStarted() {
  Trigger(_tutorialAnimator, StartTrigger);
  if (RingController* ring = _ringController.Get()) {
    ring->Initialize();
    ring->OnRingRemoved.Add(this, &RingStuckGameplayManager::OnRingLevelCompleted);
  }
}

void RingStuckGameplayManager::OnRingLevelCompleted() {
  StageDone();
  if (RingController* ring = _ringController.Get())
    ring->OnRingRemoved.Remove(this, &RingStuckGameplayManager::OnRingLevelCompleted);
  // OnRingRemoved arrives as the ring takes off, so the first wait of the finish overlaps its
  // flight.
  StartCoroutine(FinishGameFlow());
}

// The waits add up: the cameras and patient react after _finishHapticWait, and the game ends
// _finishWait later. The manager is looked up only then, so one that has gone by that time is
// skipped.
engine::Routine RingStuckGameplayManager::FinishGameFlow() {
  co_await engine::WaitSeconds{_finishHapticWait};
  SuccessHaptic();
  Trigger(_cameraAnimator, FinishTrigger);
  Trigger(_patientAnimator, FinishTrigger);
  co_await engine::WaitSeconds{_finishWait};
  if (RingStuckMinigameManager* manager = RingStuckMinigameManager::Instance.Get())
    manager->FinishMiniGame(true, _endWithDelay);
}

// The flow passes over a missing reference in silence. Without _creamBehaviour or _ringController
// no completion event comes, and the game stays in that stage, so this report is where the gap
// shows.
void RingStuckGameplayManager::ReportWiring(Common::WiringReport& report) {
  report.Need("_creamBehaviour", static_cast<bool>(_creamBehaviour));
  report.Need("_creamController", static_cast<bool>(_creamController));
  report.Need("_ringController", static_cast<bool>(_ringController));
  report.Need("_patientAnimator", static_cast<bool>(_patientAnimator));
  report.Need("_cameraAnimator", static_cast<bool>(_cameraAnimator));
  report.Need("_tutorialAnimator", static_cast<bool>(_tutorialAnimator));
}

}  // namespace MiniGames::RingStuck_Minigame::RingStuckScripts
