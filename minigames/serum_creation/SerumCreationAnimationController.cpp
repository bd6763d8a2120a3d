/*
 * Passes the flow's cues to the animators and shows or hides the tutorial hand. Each cue is
 * skipped when its animator is not set, so one absent figure does not stop the others.
 */
#include "minigames/serum_creation/SerumCreationAnimationController.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts {

void SerumCreationAnimationController::DoctorFinal() {
  if (engine::Animator* doctor = _doctorAnimator.Get()) doctor->SetTrigger("Clap");
}

void SerumCreationAnimationController::PatientFinal() {
  engine::Animator* patient = _patientAnimator.Get();
  if (!patient) return;
  // The turn and the happy trigger start together; without a point the patient still plays the
  // animation, just without turning.
  if (engine::Transform* point = _patientAnimationPoint.Get())
    engine::Tween::Rotate(patient->gameObject(), point->eulerAngles(), _patientAnimationTime)
        .SetEase(engine::EaseType::InOutQuad)
        .SetLoopPingPong(1);
  patient->SetTrigger("Final_Happy");
}

// Switches the hand's whole object on or off rather than firing a trigger.
void SerumCreationAnimationController::ShowHand(bool shown) {
  if (engine::Animator* hand = _tutorialHandAnimator.Get()) hand->gameObject().SetActive(shown);
}

void SerumCreationAnimationController::ReportWiring(Common::WiringReport& report) {
  report.Need("_tutorialHandAnimator", static_cast<bool>(_tutorialHandAnimator));
  report.Need("_doctorAnimator", static_cast<bool>(_doctorAnimator));
  report.Need("_patientAnimator", static_cast<bool>(_patientAnimator));
  report.Need("_patientAnimationPoint", static_cast<bool>(_patientAnimationPoint));
}

}  // namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts
