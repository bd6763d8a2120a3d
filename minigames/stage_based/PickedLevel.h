#pragma once
// What the level picker starts: a stage-list level, or a game's own level that
// replaces the stages (its scene, its own way to the picker's finish).
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"

namespace MiniGames::StageBased {

class StageGameplay;

class PickedLevel : public engine::Component, public Common::WiredComponent {
 public:
  virtual void InitLevel(StageGameplay& gameplay) = 0;

 protected:
  PickedLevel() = default;
};

}  // namespace MiniGames::StageBased
