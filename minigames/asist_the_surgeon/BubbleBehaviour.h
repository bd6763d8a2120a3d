#pragma once
// One request icon inside the speech bubble; the bubble shows and hides its
// object, the component's enabled flag marks the icon being asked for.
#include "platform/engine/Component.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

class BubbleBehaviour : public engine::Component {
 public:
  BubbleBehaviour() : Component(NoUpdates{}) {}

  void Init() { SetEnabled(false); }
  void Activate() { SetEnabled(true); }
  void Deactivate() { SetEnabled(false); }
};

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
