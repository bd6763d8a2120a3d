#pragma once
// Where the falling drops come from: while the second dropper's particles show
// (the finger holds it), a drop leaves its tip at a steady pace, into the scene
// rather than under the moving dropper.
#include "minigames/allergy_alchemist/AllergyAlchemistSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"

namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts {

class MedicineDropEmitter : public engine::Component, public DropEmitterSettings {
 public:
  engine::Prefab _drop;
  engine::Weak<engine::Transform> _dropParent;

  void OnEnable() override { _sinceLast = _interval; }
  void Update() override;

  int Emitted() const { return _emitted; }

 private:
  float _sinceLast = 0.0f;
  int _emitted = 0;
};

}  // namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts
