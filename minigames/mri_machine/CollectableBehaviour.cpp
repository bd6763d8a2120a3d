/*
 * Turns the first press on a metal object into a single find. Init opens the object to taps, and
 * the press closes it again before listeners hear of it.
 */
#include "minigames/mri_machine/CollectableBehaviour.h"

#include "core/feedback/VibrationManager.h"

namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts {

using MiniGameSystem::Managers::VibrationManager;

void CollectableBehaviour::Init() {
  if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(true);
  _isClicked = false;
}

void CollectableBehaviour::OnPointerDown(engine::PointerEventData& /*data*/) {
  if (_isClicked) return;
  // Set before OnItemFound is raised, so a second press, even one arriving during the raise,
  // cannot count the object twice.
  _isClicked = true;
  if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(false);
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  if (engine::Animator* animator = _animator.Get()) animator->Play(OutState);
  OnItemFound.Raise();
}

void CollectableBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_animator", static_cast<bool>(_animator));
  report.Need("_collider", static_cast<bool>(_collider));
}

}  // namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts
