/*
 * Wraps the patient's animator for the other stages and counts healed bites. InitBugStage hooks
 * each bite's clean event to OnBugWoundCleaned, which raises the stage's event once the count
 * reaches the size of the list. Without an animator, poses and motion time are skipped while the
 * counting still works.
 */
#include "minigames/who_bit_me/WhoBiteWoundedBehaviour.h"

#include "minigames/who_bit_me/WhoBiteBugWound.h"

namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts {

void WhoBiteWoundedBehaviour::PlayAnim(WoundedAnimState state) {
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  switch (state) {
    case WoundedAnimState::Suction:
      animator->SetTrigger(SuctionTrigger);
      return;
    case WoundedAnimState::Idle:
      animator->SetTrigger(IdleTrigger);
      return;
    case WoundedAnimState::IdleNeck:
      animator->SetTrigger(IdleNeckTrigger);
      return;
    case WoundedAnimState::Happy:
      animator->SetTrigger(HappyTrigger);
      return;
  }
}

float WhoBiteWoundedBehaviour::GetMotionTime() const {
  const engine::Animator* animator = _animator.Get();
  return animator ? animator->GetFloat(MotionTimeParameter) : 0.0f;
}

void WhoBiteWoundedBehaviour::SetMotionTime(float value) {
  if (engine::Animator* animator = _animator.Get()) animator->SetFloat(MotionTimeParameter, value);
}

void WhoBiteWoundedBehaviour::InitBugStage() {
  PlayAnim(WoundedAnimState::IdleNeck);
  for (const engine::Weak<WhoBiteBugWound>& weak : _bugWounds) {
    WhoBiteBugWound* wound = weak.Get();
    if (!wound) continue;
    // Counting begins here, so this has to run before the first bite is healed.
    wound->OnWoundClean.Add(this, &WhoBiteWoundedBehaviour::OnBugWoundCleaned);
    if (engine::GameObject* particle = wound->_particle.Get()) particle->SetActive(true);
  }
}

void WhoBiteWoundedBehaviour::OnBugWoundCleaned() {
  ++_cleanedWoundCounter;
  // The total is the number of slots, including those InitBugStage skips as empty, so every slot
  // needs a live bite. With three, the first two cleans return here and the third ends the stage.
  if (_cleanedWoundCounter < TotalBugCount() || _isBugStageEnded) return;
  OnBugStageComplete.Raise();
  _isBugStageEnded = true;
}

void WhoBiteWoundedBehaviour::StopAllBugsMotion() {
  // Bites with no active tween, such as those not yet sprayed, are passed over.
  for (const engine::Weak<WhoBiteBugWound>& weak : _bugWounds)
    if (WhoBiteBugWound* wound = weak.Get(); wound && wound->_motionTween.HasActiveTween()) wound->_motionTween.Pause();
}

void WhoBiteWoundedBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_animator", static_cast<bool>(_animator));
  report.NeedAll("_bugWounds", _bugWounds);
}

}  // namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts
