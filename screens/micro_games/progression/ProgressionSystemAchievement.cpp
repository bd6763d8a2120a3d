/*
 * Plays the badge animation and reports its end once through AnimClosingFinished. The end is known
 * only from the clip's "Closed" event, which the relay passes on.
 */
#include "screens/micro_games/progression/ProgressionSystemAchievement.h"

#include "screens/micro_games/progression/ProgressionSystemProgressionPoint.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem {

void ProgressionSystemAchievement::PlayAnimation() {
  Utilities::AnimEventTriggerDetector* relay = _animEventTriggerDetector.Get();
  engine::Animator* animator = _animator.Get();
  if (!relay || !animator) {
    // Raised inside the call, so a listener has to be added before PlayAnimation.
    AnimClosingFinished.Raise();  // nothing would ever end it
    return;
  }
  relay->AnimEventOccured.Add(this, &ProgressionSystemAchievement::OnAnimEventOccured);
  animator->SetTrigger("Open");
}

void ProgressionSystemAchievement::SpeedUpForForceClose() {
  if (engine::Animator* animator = _animator.Get()) animator->speed *= ForceCloseSpeedUp;
}

void ProgressionSystemAchievement::OnAnimEventOccured(const std::string& name) {
  if (name != "Closed") return;
  // Unsubscribing before the raise keeps a further "Closed" from reporting the end twice.
  if (Utilities::AnimEventTriggerDetector* relay = _animEventTriggerDetector.Get())
    relay->AnimEventOccured.Remove(this, &ProgressionSystemAchievement::OnAnimEventOccured);
  AnimClosingFinished.Raise();
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem
