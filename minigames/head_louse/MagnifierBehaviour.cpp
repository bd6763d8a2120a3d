/*
 * Turns trigger contacts into spotted lice, counting a louse once however often the glass crosses
 * it.
 */
#include "minigames/head_louse/MagnifierBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/head_louse/Headlouse.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

using MiniGameSystem::Managers::VibrationManager;

void MagnifierBehaviour::OnTriggerEnter(engine::Collider& other) {
  if (!_trigger) return;
  Headlouse* louse = Headlouse::Met(other);
  if (!louse || louse->Spotted()) return;
  VibrationManager::TransientVibration(_spotIntensity, _spotSharpness);
  // Marks the louse before raising the event, so listeners already find it spotted.
  louse->OnSpot();
  OnHeadLouseSpotted.Raise();
}

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
