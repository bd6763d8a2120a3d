#pragma once
// The scene's markers: the stick's holder and the roll-on's model carry these
// components and nothing reads them.
#include "platform/engine/Component.h"

namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts {

class StickPiercingController : public engine::Component {
 public:
  StickPiercingController() : Component(NoUpdates{}) {}
};

class RollOnBehaviour : public engine::Component {
 public:
  RollOnBehaviour() : Component(NoUpdates{}) {}
};

}  // namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts
