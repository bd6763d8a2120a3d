/*
 * Turns the flame's trigger contacts into melting. Enter and stay share one path: find an
 * unfinished spot, then compare the flame's position with the last counted one on each axis. That
 * reference position is shared by all spots, so it carries over from one to the next.
 */
#include "minigames/ice_hypothermia/FireTorchBehaviour.h"

#include <cmath>

#include "core/feedback/VibrationManager.h"
#include "minigames/ice_hypothermia/DetectionPoint.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts {

using MiniGameSystem::Managers::VibrationManager;

DetectionPoint* FireTorchBehaviour::FrozenSpot(engine::Collider& other) const {
  if (other.gameObject().layer() != _spotLayer) return nullptr;
  DetectionPoint* spot = other.GetComponent<DetectionPoint>();
  return spot && !spot->Completed ? spot : nullptr;
}

void FireTorchBehaviour::Melt(engine::Collider& other) {
  DetectionPoint* spot = FrozenSpot(other);
  if (!spot) return;
  const engine::Vector3 at = transform().position();
  // Moving x from 11.00 to 11.12 in one step takes one unit, not two, and moves the reference to
  // 11.12; a diagonal step can take one unit per axis.
  if (std::abs(at.x - _lastPosition.x) > _meltStep) {
    _lastPosition.x = at.x;
    spot->SetCounter(spot->Counter() - 1.0f);
    VibrationManager::TransientVibration(_xIntensity, _xSharpness);
  }
  if (std::abs(at.z - _lastPosition.z) > _meltStep) {
    _lastPosition.z = at.z;
    spot->SetCounter(spot->Counter() - 1.0f);
    VibrationManager::TransientVibration(_zIntensity, _zSharpness);
  }
  if (!spot->Completed) spot->ActivateBar();
}

void FireTorchBehaviour::OnTriggerExit(engine::Collider& other) {
  if (DetectionPoint* spot = FrozenSpot(other)) spot->DeactivateBar();
}

}  // namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts
