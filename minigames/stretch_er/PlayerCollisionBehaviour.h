#pragma once
// On the stretcher's collider: what the corridor's pieces tell when the
// stretcher reaches them, as events the scene wires, with their haptics.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGames::StretchER_Minigame::StretchERScripts {

class PlayerCollisionBehaviour : public engine::Component {
 public:
  PlayerCollisionBehaviour() : Component(NoUpdates{}) {}

  engine::Event<> OnEncounterWithCollectable;
  engine::Event<> OnEncounterWithObstacle;
  engine::Event<> OnEncounterWithFinal;

  // MediumImpact after the event.
  void EncounteredWithCollectable();
  // HeavyImpact after the event.
  void EncounteredWithObstacle();
  void EncounteredWithFinalCollider();
};

}  // namespace MiniGames::StretchER_Minigame::StretchERScripts
