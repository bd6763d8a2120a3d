#pragma once
// The flame's trigger: on every physics step over an ice spot still frozen,
// each 0.05 of movement along x or along z since the last counted one melts
// one unit (a held flame melts nothing), and the spot's bar shows; leaving a
// spot still frozen hides its bar.
#include "minigames/ice_hypothermia/IceHypothermiaSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/physics/Collider.h"

namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts {

class DetectionPoint;

class FireTorchBehaviour : public engine::Component, public FireTorchBehaviourSettings {
 public:
  FireTorchBehaviour() : Component(NoUpdates{}) {}

  engine::Vector3 _lastPosition{0.0f, 0.0f, 0.0f};

  void OnTriggerEnter(engine::Collider& other) override { Melt(other); }
  void OnTriggerStay(engine::Collider& other) override { Melt(other); }
  void OnTriggerExit(engine::Collider& other) override;

 private:
  // The frozen spot of that collider, or none.
  DetectionPoint* FrozenSpot(engine::Collider& other) const;
  void Melt(engine::Collider& other);
};

}  // namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts
