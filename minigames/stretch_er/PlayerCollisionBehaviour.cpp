/*
 * Turns each encounter into an event, followed by a haptic for pick-ups and obstacles, so
 * listeners have already run when the device vibrates.
 */
#include "minigames/stretch_er/PlayerCollisionBehaviour.h"

#include "core/feedback/VibrationManager.h"

namespace MiniGames::StretchER_Minigame::StretchERScripts {

using MiniGameSystem::Managers::VibrationManager;

void PlayerCollisionBehaviour::EncounteredWithCollectable() {
  OnEncounterWithCollectable.Raise();
  VibrationManager::Vibrate(engine::sdk::HapticTypes::MediumImpact);
}

void PlayerCollisionBehaviour::EncounteredWithObstacle() {
  OnEncounterWithObstacle.Raise();
  VibrationManager::Vibrate(engine::sdk::HapticTypes::HeavyImpact);
}

// The final trigger raises its event alone, without a haptic.
void PlayerCollisionBehaviour::EncounteredWithFinalCollider() { OnEncounterWithFinal.Raise(); }

}  // namespace MiniGames::StretchER_Minigame::StretchERScripts
