#pragma once
// The medicine on the patient's back: the first drop that lands shows it; the
// next entry after a second (the hand) starts its application, or the end of
// the hand stage does when nothing entered by then.
#include <string_view>

#include "minigames/allergy_alchemist/AllergyAlchemistSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts {

class DoctorHandController;

class DropEffectColliderBehavior : public engine::Component, public DropEffectSettings {
 public:
  static constexpr std::string_view DropOnTrigger = "MedicineDropOn";
  static constexpr std::string_view ApplicationTrigger = "MedicineApplicationStart";

  engine::Weak<engine::Animator> _animator;
  engine::Weak<DoctorHandController> _doctorHandController;

  void OnTriggerEnter(engine::Collider& other) override;
  void RemoveMedicine();

  bool FirstPhase() const { return _firstPhase; }
  bool SecondPhase() const { return _secondPhase; }

 private:
  void Trigger(std::string_view name);

  bool _firstPhase = true;
  bool _secondPhase = false;
};

}  // namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts
