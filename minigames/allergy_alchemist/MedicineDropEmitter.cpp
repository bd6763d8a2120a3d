/*
 * Drops medicine from its own position at a fixed interval; OnEnable fills the timer, so the first
 * drop comes at the next update.
 */
#include "minigames/allergy_alchemist/MedicineDropEmitter.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts {

void MedicineDropEmitter::Update() {
  _sinceLast += engine::Time::deltaTime();
  if (!_drop || _sinceLast < _interval) return;
  // Cleared, not reduced by the interval, so a long frame yields one drop.
  _sinceLast = 0.0f;
  engine::GameObject& drop = world().Instantiate(_drop, _dropParent.Get());
  drop.transform().SetPosition(transform().position());
  ++_emitted;
}

}  // namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts
