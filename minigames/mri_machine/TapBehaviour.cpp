/*
 * Holds the tap of one body part: Initialize switches the collider off and clears the clicked
 * flag, Activate switches the collider on, and the first press raises OnTapped with the part.
 * PatientStateOf turns that part into the state name TapManager plays.
 */
#include "minigames/mri_machine/TapBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts {

using MiniGameSystem::Managers::VibrationManager;

std::string_view PatientStateOf(BodyPart part) {
  switch (part) {
    case BodyPart::LeftArm:
      return "PatientStage2LeftArm";
    case BodyPart::LeftLeg:
      return "PatientStage2LeftLeg";
    case BodyPart::RightArm:
      return "PatientStage2RifghtArm";
    case BodyPart::RightLeg:
      return "PatientStage2RightLeg";
    case BodyPart::Head:
      return "PatientStage2Head";
  }
  // Reached only by a value outside the enum; the caller then gets an empty view.
  return {};
}

void TapBehaviour::Initialize() {
  if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(false);
  _isClicked = false;
}

void TapBehaviour::Activate() {
  if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(true);
}

void TapBehaviour::OnPointerDown(engine::PointerEventData& /*data*/) {
  // Lets one press through until Initialize clears the flag, so a listener that counts taps counts
  // each part once.
  if (_isClicked) return;
  _isClicked = true;
  if (engine::BoxCollider* collider = _collider.Get()) collider->gameObject().SetActive(false);
  if (engine::Animator* indicator = _indicatorAnimator.Get()) indicator->SetEnabled(false);
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  OnTapped.Raise(_bodyPart);
}

void TapBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_indicatorAnimator", static_cast<bool>(_indicatorAnimator));
  report.Need("_collider", static_cast<bool>(_collider));
}

}  // namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts
