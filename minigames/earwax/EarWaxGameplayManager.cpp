/*
 * Links the stages by events: the rinsed ear calls for the cotton bud, and the collected wax sends
 * it away and starts the finish. PlayFinish chains two delays, one before the animations and one
 * before the manager is told. Start makes both subscriptions, so the stages must raise their
 * events after it.
 */
#include "minigames/earwax/EarWaxGameplayManager.h"

#include "minigames/earwax/CottonBehaviour.h"
#include "minigames/earwax/CottonController.h"
#include "minigames/earwax/EarBehaviour.h"
#include "minigames/earwax/EarWaxMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

namespace MiniGames::Earwax_Minigame::EarwaxScripts {

void EarWaxGameplayManager::Start() {
  if (EarBehaviour* ear = _earBehaviour.Get())
    ear->OnDirtCompleted.Add(this, &EarWaxGameplayManager::OnEarWaxWaterCompleted);
  if (CottonBehaviour* cotton = _cottonBehaviour.Get())
    cotton->OnDirtCompleted.Add(this, &EarWaxGameplayManager::OnEarWaxDirtCompleted);
}

void EarWaxGameplayManager::OnEarWaxWaterCompleted() {
  // With no wax the bud would wait for a piece that is not there.
  const CottonBehaviour* tip = _cottonBehaviour.Get();
  // A missing tip isn't treated as a scene without wax: the bud is still brought in.
  if (tip && tip->_dirtObjects.empty()) {
    engine::Debug::LogWarning("EarWaxGameplayManager: the scene has no wax pieces; the level ends after the rinse");
    PlayFinish();
    return;
  }
  if (CottonController* cotton = _cottonController.Get()) cotton->Initialize();
}

void EarWaxGameplayManager::OnEarWaxDirtCompleted() {
  if (CottonController* cotton = _cottonController.Get()) cotton->Dispose();
  PlayFinish();
}

void EarWaxGameplayManager::PlayFinish() {
  engine::Weak<EarWaxGameplayManager> self(this);
  // At the default times the bud's withdrawal and the camera's return end 1.1 s after the last
  // piece, ahead of the finish triggers at 1.5 s.
  engine::Tween::DelayedCall(gameObject(), _finishAnimationDelay, [self] {
    EarWaxGameplayManager* flow = self.Get();
    if (!flow) return;
    for (auto* animator : {flow->_patientAnimator.Get(), flow->_cameraAnimator.Get()})
      if (animator) animator->SetTrigger(FinishTrigger);
    // The second wait counts from the triggers, so by default the game finishes 3 s after
    // PlayFinish was called.
    engine::Tween::DelayedCall(flow->gameObject(), flow->_finishDelay, [self] {
      EarWaxGameplayManager* f = self.Get();
      // Both are looked up again when the delay ends, as either may be gone by then; without one
      // of them the finish is skipped.
      if (EarWaxMinigameManager* manager = EarWaxMinigameManager::Instance.Get(); f && manager)
        manager->FinishMiniGame(true, f->_endWithDelay);
    });
  });
}

}  // namespace MiniGames::Earwax_Minigame::EarwaxScripts
