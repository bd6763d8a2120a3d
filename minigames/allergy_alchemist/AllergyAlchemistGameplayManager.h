#pragma once
// The stage flow: the camera's entrance, mixing with the pipette, dropping with
// the second dropper, spreading with the hand; each stage gains 50 and reports
// itself; then the back's coloured layer fades, the Success haptic plays and
// the game is won.
#include <string_view>

#include "minigames/allergy_alchemist/AllergyAlchemistSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts {

class DoctorHandController;
class LiquidDropperBehaviour;
class LiquidDropperController;
class LiquidDropperSecondPhaseController;
class VialBehavior;

class AllergyAlchemistGameplayManager : public engine::Component, public GameplaySettings {
 public:
  engine::Weak<LiquidDropperBehaviour> _liquidDropperBehaviour;
  engine::Weak<VialBehavior> _fillingVialBehavior;
  engine::Weak<LiquidDropperController> _liquidDropperController;
  engine::Weak<LiquidDropperSecondPhaseController> _liquidDropperSecondPhaseController;
  engine::Weak<DoctorHandController> _doctorHandController;
  engine::Weak<engine::GameObject> _secondDropper;  // the second dropper's root
  engine::Weak<engine::GameObject> _doctorHand;
  engine::Weak<engine::Animator> _patientAnimator;
  engine::Weak<engine::Animator> _cameraAnimator;
  engine::Weak<engine::Animator> _tutorialHandAnimator;
  engine::Weak<engine::GameObject> _manBack;

  void Start() override;

  void OnLiquidDropperLevelStarted();
  void OnLiquidDropperLevelCompleted();
  void OnDroppingLevelStarted();
  void OnDroppingLevelCompleted();
  void OnSpreadingLevelStarted();
  void OnSpreadingLevelCompleted();
  engine::Routine FinishGameFlow();

 private:
  void CompleteStage();
  static void Trigger(engine::Weak<engine::Animator>& animator, std::string_view name);
};

}  // namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts
