/*
 * While a pole's collider stays inside a SnapPoint of its own type, the point drives the pole
 * through ElectroPoleSnapBehaviour: first a vibration and a tilt, then the move onto the point
 * once CanISnap agrees. The isRotated flag links the stay and exit callbacks, so a pole tilts once
 * per visit and is tilted back only if it was tilted.
 */
#include "minigames/electricity_grounding/SnapPoint.h"

#include "core/feedback/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts {

using MiniGameSystem::Managers::VibrationManager;

// A missing pole blocks the snap, but a missing input handler counts as no finger. A pole whose
// SnapCondition is already true is not moved again.
bool ElectroPoleSnapBehaviour::CanISnap() const {
  const ElectroPoleController* pole = _thisPoleController.Get();
  if (!pole) return false;
  const GenericInputHandler* input = pole->InputHandler();
  return !(input && input->IsFingerTouching()) && !pole->SnapCondition();
}

ElectroPoleController::Type ElectroPoleSnapBehaviour::PoleType() const {
  const ElectroPoleController* pole = _thisPoleController.Get();
  return pole ? pole->poleType : ElectroPoleController::Type::Positive;
}

void ElectroPoleSnapBehaviour::SnapToPos(engine::Vector3 position, engine::Vector3 rotation) {
  if (ElectroPoleController* pole = _thisPoleController.Get()) pole->MoveToPos(position, rotation);
}

void ElectroPoleSnapBehaviour::RotateTool(engine::Vector3 rotation) {
  if (ElectroPoleController* pole = _thisPoleController.Get()) pole->RotateLocal(rotation);
  isRotated = true;
}

void ElectroPoleSnapBehaviour::RotateBack() {
  if (ElectroPoleController* pole = _thisPoleController.Get()) pole->RotateToolBack();
  isRotated = false;
}

void SnapPoint::OnTriggerStay(engine::Collider& other) {
  ElectroPoleSnapBehaviour* snap = other.gameObject().GetComponent<ElectroPoleSnapBehaviour>();
  if (!snap || snap->PoleType() != trueType) return;
  // Stay calls repeat during the overlap; without this flag each one would vibrate and start the
  // tilt again.
  if (!snap->IsRotated()) {
    VibrationManager::Vibrate(engine::sdk::HapticTypes::LightImpact);
    snap->RotateTool(_snapRotation);
  }
  // Tested on each stay call, so lifting the finger over the point is enough to snap, with no new
  // entry.
  if (snap->CanISnap()) snap->SnapToPos(_snapPosition, _snapRotation);
}

void SnapPoint::OnTriggerExit(engine::Collider& other) {
  ElectroPoleSnapBehaviour* snap = other.gameObject().GetComponent<ElectroPoleSnapBehaviour>();
  if (!snap) return;
  VibrationManager::Vibrate(engine::sdk::HapticTypes::LightImpact);
  if (snap->PoleType() == trueType && snap->IsRotated()) snap->RotateBack();
}

}  // namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts
