/*
 * Chains two stages through their completion events: the end of the first disposes it and starts
 * the second, and the end of the second reports the win and schedules the closing animation.
 */
#include "minigames/head_louse/HeadLouseGameplayManager.h"

#include "minigames/common/DelayedCall.h"
#include "minigames/head_louse/HeadLouseCleaningMinigameManager.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

void HeadLouseGameplayManager::Initialize() {
  HeadLouseStageBase* magnifier = _magnifierStage.Get();
  // Both handlers are attached before the first stage starts, so no completion can go unheard.
  if (magnifier) magnifier->OnStageCompleted.Add(this, &HeadLouseGameplayManager::OnMagnifierStageCompleted);
  if (HeadLouseStageBase* comb = _combStage.Get())
    comb->OnStageCompleted.Add(this, &HeadLouseGameplayManager::OnCombStageCompleted);
  if (magnifier) magnifier->Initialize();
}

void HeadLouseGameplayManager::OnMagnifierStageCompleted() {
  if (HeadLouseStageBase* magnifier = _magnifierStage.Get()) {
    // Sends the camera back to rest before the comb stage, which gives the follower its own pivot
    // and clamps only after its camera delay.
    if (HeadLouseCameraFollower* follower = magnifier->CameraFollower.Get()) follower->Reset();
    magnifier->Dispose();
  }
  if (HeadLouseStageBase* comb = _combStage.Get()) comb->Initialize();
}

void HeadLouseGameplayManager::OnCombStageCompleted() {
  if (HeadLouseStageBase* comb = _combStage.Get()) comb->Dispose();
  if (HeadLouseCleaningMinigameManager* manager = HeadLouseCleaningMinigameManager::Instance.Get())
    manager->FinishMiniGame(true, _finishDelay);
  // Runs alongside the finish delay: with the defaults the patient's animation starts at 2 s of
  // the 4 s. The follower is deactivated first so that it no longer steers the camera during the
  // animation.
  Common::After(*this, _finishAnimationDelay, [](HeadLouseGameplayManager& flow) {
    if (HeadLouseStageBase* comb = flow._combStage.Get())
      if (HeadLouseCameraFollower* follower = comb->CameraFollower.Get()) follower->Deactivate();
    if (engine::Animator* patient = flow._patientAnimator.Get()) patient->SetTrigger(FinishTrigger);
  });
}

void HeadLouseGameplayManager::ReportWiring(Common::WiringReport& report) {
  report.Need("_magnifierStage", static_cast<bool>(_magnifierStage));
  report.Need("_combStage", static_cast<bool>(_combStage));
  report.Need("_patientAnimator", static_cast<bool>(_patientAnimator));
}

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
