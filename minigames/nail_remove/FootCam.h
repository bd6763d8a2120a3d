#pragma once
// The camera over the foot: each frame it turns a little with where the moving
// object (the pincher) is.
#include "minigames/common/Wiring.h"
#include "minigames/nail_remove/NailRemoveSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace MiniGames::NailRemove_Minigame::NailRemoveScripts {

class FootCam : public engine::Component, public FootCamSettings, public Common::WiredComponent {
 public:
  engine::Weak<engine::Transform> _movingObject;

  void Update() override;
  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::NailRemove_Minigame::NailRemoveScripts
