/*
 * Switches the search drag on and off and turns a trigger contact into a found pimple. The enabled
 * state, the drag listener and _isEnable change together, and Meet, reached from both trigger
 * callbacks, ignores contacts while _isEnable is off.
 */
#include "minigames/pimple_buster/SearchingMovement.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/pimple_buster/AcneBehaviour.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

using MiniGameSystem::Managers::VibrationManager;

void SearchingMovement::Initialize() {
  SetEnabled(false);
  _isEnable = false;
}

void SearchingMovement::Activate() {
  SetEnabled(true);
  ListenToDrags();
  _isEnable = true;
  _isMoved = false;
  // Goal takes this gap off the target's position, so the tool keeps its distance instead of
  // jumping onto the target.
  if (engine::Transform* target = _targetPosWithoutLerp.Get())
    _offset = target->localPosition() - transform().localPosition();
}

void SearchingMovement::Deactivate() {
  StopListeningToDrags();
  _isEnable = false;
  SetEnabled(false);
}

void SearchingMovement::Meet(engine::Collider& other) {
  if (!_isEnable) return;
  AcneBehaviour* acne = other.gameObject().GetComponent<AcneBehaviour>();
  if (!acne) return;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  // Off before the event is raised, so listeners already see it out of the search.
  if (auto* sphere = acne->gameObject().GetComponent<engine::SphereCollider>()) sphere->SetEnabled(false);
  OnAcneFound.Raise(*acne, acne->transform());
}

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
