/*
 * Collects wax on contact: an uncollected piece on the dirt layer is parented to this object, so
 * it travels along, and is counted towards the end of the stage.
 */
#include "minigames/earwax/CottonBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/earwax/EarWaxScene.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace MiniGames::Earwax_Minigame::EarwaxScripts {

void CottonBehaviour::OnTriggerEnter(engine::Collider& other) {
  if (_cleaningCompleted || other.gameObject().layer() != _dirtLayer) return;
  DirtObject* dirt = other.gameObject().GetComponent<DirtObject>();
  if (!dirt || dirt->Collected()) return;
  MiniGameSystem::Managers::VibrationManager::TransientVibration(_intensity, _sharpness);
  dirt->transform().SetParent(&transform(), true);
  dirt->SetCollected(true);
  ++_index;
  // Four pieces finish at the third, since 3 >= 4 - 1; a single piece finishes at the first. The
  // cast to int keeps the subtraction signed.
  if (_index >= static_cast<int>(_dirtObjects.size()) - 1) {
    _cleaningCompleted = true;
    OnDirtCompleted.Raise();
  }
}

}  // namespace MiniGames::Earwax_Minigame::EarwaxScripts
