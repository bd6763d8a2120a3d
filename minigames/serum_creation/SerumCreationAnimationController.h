#pragma once
// The people of the serum game: the doctor claps and the patient turns happy
// at the end; the tutorial hand shows how to push the plunger.
#include "minigames/common/Wiring.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts {

class SerumCreationAnimationController : public engine::Component, public Common::WiredComponent {
 public:
  SerumCreationAnimationController() : Component(NoUpdates{}) {}

  engine::Weak<engine::Animator> _tutorialHandAnimator;
  engine::Weak<engine::Animator> _doctorAnimator;
  engine::Weak<engine::Animator> _patientAnimator;
  engine::Weak<engine::Transform> _patientAnimationPoint;
  float _patientAnimationTime = 0.5f;

  void DoctorFinal();
  void PatientFinal();
  void TutorialHand() { ShowHand(true); }
  void CloseTutorialHand() { ShowHand(false); }

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void ShowHand(bool shown);
};

}  // namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts
