#pragma once
// Zones over the tattoo that note the first tool to come into them: they
// switch their own collider off and raise onTriggered once. Nothing listens.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/physics/Collider.h"

namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts {

class FirstEntryZone : public engine::Component {
 public:
  bool _isAlreadyTriggered = false;
  engine::Event<> onTriggered;

  void OnTriggerEnter(engine::Collider& /*other*/) override {
    if (_isAlreadyTriggered) return;
    _isAlreadyTriggered = true;
    if (auto* own = GetComponent<engine::Collider>()) own->SetEnabled(false);
    onTriggered.Raise();
  }

 protected:
  FirstEntryZone() : Component(NoUpdates{}) {}
};

class DoctorHandCollider : public FirstEntryZone {};
class LaserCollider : public FirstEntryZone {};

}  // namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts
