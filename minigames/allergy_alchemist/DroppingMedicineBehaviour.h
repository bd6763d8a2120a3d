#pragma once
// A falling drop of medicine: grows in, then falls; the first trigger it meets
// takes it (it stops, shrinks away and is destroyed).
#include "minigames/allergy_alchemist/AllergyAlchemistSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts {

class DroppingMedicineBehaviour : public engine::Component, public DroppingMedicineSettings {
 public:
  engine::Weak<engine::Collider> _collider;
  engine::Weak<engine::Rigidbody> _rb;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool Landed() const { return _landed; }

 private:
  bool _landed = false;
};

}  // namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts
