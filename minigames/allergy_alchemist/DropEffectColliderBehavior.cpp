/*
 * Steps the medicine on the back from hidden to shown to being applied, driven by trigger entries
 * and by the hand's finish event. The first entry subscribes to that event, and whichever comes
 * first, a later entry or the event, starts the application and unsubscribes.
 */
#include "minigames/allergy_alchemist/DropEffectColliderBehavior.h"

#include "minigames/allergy_alchemist/DoctorHandController.h"
#include "minigames/common/DelayedCall.h"

namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts {

void DropEffectColliderBehavior::Trigger(std::string_view name) {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(name);
}

void DropEffectColliderBehavior::OnTriggerEnter(engine::Collider& /*other*/) {
  if (_firstPhase) {
    if (DoctorHandController* hand = _doctorHandController.Get())
      hand->OnHandLevelFinished.Add(this, &DropEffectColliderBehavior::RemoveMedicine);
    _firstPhase = false;
    Trigger(DropOnTrigger);
    // Until the delay ends both flags are false, so further drops landing close behind the first
    // do nothing.
    Common::After(*this, _secondPhaseDelay, [](DropEffectColliderBehavior& back) { back._secondPhase = true; });
  } else if (_secondPhase) {
    _secondPhase = false;
    Trigger(ApplicationTrigger);
    if (DoctorHandController* hand = _doctorHandController.Get())
      hand->OnHandLevelFinished.Remove(this, &DropEffectColliderBehavior::RemoveMedicine);
  }
}

void DropEffectColliderBehavior::RemoveMedicine() {
  if (DoctorHandController* hand = _doctorHandController.Get())
    hand->OnHandLevelFinished.Remove(this, &DropEffectColliderBehavior::RemoveMedicine);
  _secondPhase = false;
  Trigger(ApplicationTrigger);
}

}  // namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts
