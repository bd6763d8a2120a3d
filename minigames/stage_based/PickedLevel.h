#pragma once
// What the level picker starts: a level of the chain, be it a list of stages
// or a level a game lays out its own way.
#include "platform/engine/Component.h"

namespace MiniGames::StageBased {

class StageGameplay;

class PickedLevel : public engine::Component {
 public:
  virtual void InitLevel(StageGameplay& gameplay) = 0;

 protected:
  PickedLevel() = default;
};

}  // namespace MiniGames::StageBased
