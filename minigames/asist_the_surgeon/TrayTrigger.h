#pragma once
// The instrument tray: an instrument dropped onto it comes to rest there.
// One latch, cleared when any collider leaves the tray.
#include "platform/engine/Component.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

class TrayTrigger : public engine::Component {
 public:
  TrayTrigger() : Component(NoUpdates{}) {}

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  bool IsLatched() const { return _isTrigger; }

 private:
  bool _isTrigger = false;
};

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
