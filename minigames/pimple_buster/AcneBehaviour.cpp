/*
 * Passes the stages of one pimple on to its animator and its hint. Initialize hides the object,
 * the first stage shows it, and the second wakes the hint and listens for its report. That report
 * is forwarded once as OnAcneHintFound, which the manager counts.
 */
#include "minigames/pimple_buster/AcneBehaviour.h"

#include "minigames/pimple_buster/AcneHintBehaviour.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

void AcneBehaviour::Initialize() {
  gameObject().SetActive(false);
  if (AcneHintBehaviour* hint = _acneHintBehaviour.Get()) hint->Initialize();
}

void AcneBehaviour::ActivateFirstStage() {
  gameObject().SetActive(true);
  if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(true);
}

void AcneBehaviour::ActivateSecondStage() {
  AcneHintBehaviour* hint = _acneHintBehaviour.Get();
  // Without a hint there is nothing to cover, and this pimple never reports.
  if (!hint) return;
  hint->Activate();
  hint->OnHintFound.Add(this, &AcneBehaviour::OnHintFound);
}

void AcneBehaviour::OnHintFound() {
  // Dropping the subscription before forwarding means a hint counts once for each
  // ActivateSecondStage.
  if (AcneHintBehaviour* hint = _acneHintBehaviour.Get()) hint->OnHintFound.Remove(this, &AcneBehaviour::OnHintFound);
  OnAcneHintFound.Raise();
}

void AcneBehaviour::BurstAnim() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(BurstTrigger);
}

void AcneBehaviour::PlayBurst(float percentage) {
  if (engine::Animator* animator = _animator.Get()) animator->SetFloat(MotionTimeParameter, percentage);
}

void AcneBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_animator", static_cast<bool>(_animator));
  report.Need("_acneHintBehaviour", static_cast<bool>(_acneHintBehaviour));
}

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
