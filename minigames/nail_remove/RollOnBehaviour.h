#pragma once
// The roll-on's rubbing: inside the wound's trigger (layer 7), each move of
// more than the threshold along x, and separately along y, since the last
// counted one heals the wound a step; its first entry pops the wound's bar in.
#include "minigames/common/Wiring.h"
#include "minigames/nail_remove/NailRemoveSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::NailRemove_Minigame::NailRemoveScripts {

class WoundBehaviour;

class RollOnBehaviour : public engine::Component, public RollOnBehaviourSettings, public Common::WiredComponent {
 public:
  engine::Weak<WoundBehaviour> _woundBehaviour;

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void ReportWiring(Common::WiringReport& report) override;

  bool InsideWound() const { return _insideWound; }

 private:
  bool _insideWound = false;
  float _lastPositionX = 0.0f;
  float _lastPositionY = 0.0f;
};

}  // namespace MiniGames::NailRemove_Minigame::NailRemoveScripts
