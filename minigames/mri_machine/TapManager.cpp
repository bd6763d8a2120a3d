/*
 * Runs the body-part stage over _tapList: Initialize resets the count and the parts, Activate
 * subscribes to them and makes them tappable, and each tap poses the patient and hides an
 * indicator. Initialize has to come first, because it sets the patient's animator and the total
 * that ends the stage.
 */
#include "minigames/mri_machine/TapManager.h"

namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts {

void TapManager::Initialize(engine::Animator* patientAnim) {
  SetEnabled(false);
  _patientAnim = patientAnim;
  _currentTapCount = 0.0f;
  _totalTapCount = static_cast<float>(_tapList.size());
  for (const auto& weak : _tapList)
    if (TapBehaviour* part = weak.Get()) part->Initialize();
}

void TapManager::Activate() {
  SetEnabled(true);
  for (const auto& weak : _tapList) {
    if (TapBehaviour* part = weak.Get()) {
      // Subscribed before the part becomes tappable, so no tap goes uncounted.
      part->OnTapped.Add(this, &TapManager::OneMoreItemFound);
      part->Activate();
    }
  }
}

void TapManager::Deactivate() {
  for (const auto& weak : _tapList)
    if (TapBehaviour* part = weak.Get()) part->OnTapped.Remove(this, &TapManager::OneMoreItemFound);
}

void TapManager::OneMoreItemFound(BodyPart part) {
  _currentTapCount += 1.0f;
  PlayPatientAnim(part);
  // With five entries the fifth tap gives 5 >= 5 and ends the stage; whole numbers this small are
  // exact in a float.
  if (_currentTapCount >= _totalTapCount) OnTapFinished.Raise();
}

void TapManager::PlayPatientAnim(BodyPart part) {
  if (engine::Animator* patient = _patientAnim.Get()) patient->Play(PatientStateOf(part));
  if (engine::GameObject* indicator = IndicatorOf(part).Get()) indicator->SetActive(false);
}

engine::Weak<engine::GameObject>& TapManager::IndicatorOf(BodyPart part) {
  switch (part) {
    case BodyPart::LeftArm:
      return _leftArmIndicator;
    case BodyPart::LeftLeg:
      return _leftLegIndicator;
    case BodyPart::RightArm:
      return _rightArmIndicator;
    case BodyPart::RightLeg:
      return _rightLegIndicator;
    // Head shares the final return with values outside the enum, so there is a field to refer to
    // in every case.
    case BodyPart::Head:
      break;
  }
  return _headIndicator;
}

void TapManager::ReportWiring(Common::WiringReport& report) {
  report.NeedAll("_tapList", _tapList);
  report.Need("_leftLegIndicator", static_cast<bool>(_leftLegIndicator));
  report.Need("_rightLegIndicator", static_cast<bool>(_rightLegIndicator));
  report.Need("_leftArmIndicator", static_cast<bool>(_leftArmIndicator));
  report.Need("_rightArmIndicator", static_cast<bool>(_rightArmIndicator));
  report.Need("_headIndicator", static_cast<bool>(_headIndicator));
}

}  // namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts
