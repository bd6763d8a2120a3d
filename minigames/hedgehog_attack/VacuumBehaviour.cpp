/*
 * Turns a trigger contact into a spine's fetch. Colliders without a SingleSpike are ignored, and
 * without a vacuum point there is neither fetch nor haptic, as Fetch needs a point to fly to.
 */
#include "minigames/hedgehog_attack/VacuumBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/hedgehog_attack/SingleSpike.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

using MiniGameSystem::Managers::VibrationManager;

void VacuumBehaviour::OnTriggerEnter(engine::Collider& other) {
  SingleSpike* spike = other.gameObject().GetComponent<SingleSpike>();
  engine::Transform* point = vacuumPoint.Get();
  if (!spike || !point) return;
  spike->Fetch(*point);
  VibrationManager::Vibrate(VibrationManager::HapticTypes::MediumImpact);
}

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
