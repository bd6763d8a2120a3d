#pragma once
// The magnifying glass's trigger: a louse it meets that is not yet spotted is
// spotted (a tick, the louse shines) and reported.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/physics/Collider.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

struct MagnifierBehaviourSettings {
  float _spotIntensity = 1.0f;
  float _spotSharpness = 0.45f;
};

class MagnifierBehaviour : public engine::Component, public MagnifierBehaviourSettings {
 public:
  MagnifierBehaviour() : Component(NoUpdates{}) {}

  engine::Event<> OnHeadLouseSpotted;
  bool _trigger = true;

  void OnTriggerEnter(engine::Collider& other) override;
  void Dispose() { _trigger = false; }
};

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
