/*
 * Gates a tooth's tap area and reports the tooth's number when it is pressed. Init switches the
 * collider off, Activate switches it on, and a press takes the collider's whole object out of the
 * scene.
 */
#include "minigames/dental_tomography/ToothController.h"

#include "core/feedback/VibrationManager.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts {

using MiniGameSystem::Managers::VibrationManager;

std::string_view ToothAnimState(ToothNumber number) {
  // The states keep the names the teeth's clips were made with.
  switch (number) {
    case ToothNumber::Tooth001:
      return "Tooth1";
    case ToothNumber::Tooth003:
      return "Tootth2";
    case ToothNumber::Tooth005:
      return "Tootth5";
    case ToothNumber::Tooth007:
      return "Tootth3";
    case ToothNumber::Tooth012:
      return "Tootth4";
  }
  // Reached by a value outside the enumerators, which yields an empty name.
  return {};
}

void ToothController::Init() {
  if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(false);
}

void ToothController::Activate() {
  if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(true);
}

void ToothController::OnPointerDown(engine::PointerEventData& /*data*/) {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  // The tap area goes before the event is raised, so another press can't count the same tooth
  // twice in ToothManager.
  if (engine::BoxCollider* collider = _collider.Get()) collider->gameObject().SetActive(false);
  OnTapped.Raise(_toothNumber);
}

}  // namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts
