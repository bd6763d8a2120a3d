#pragma once
// The surgeon's drop zone: an instrument that was let go and falls in is
// reported once; the latch holds until any collider leaves the zone.
#include "platform/engine/Component.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

class ColliderTrigger : public engine::Component {
 public:
  ColliderTrigger() : Component(NoUpdates{}) {}

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  bool IsLatched() const { return _isTrigger; }

 private:
  bool _isTrigger = false;
};

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
