#pragma once
// The base of every mini-game: the one component on the root of a mini-game
// template. For now it holds only what the level flow reads of a template (that
// it is one); the hooks, flags and reports of the base come with the mini-game
// host's change.
#include "platform/engine/Component.h"

namespace MiniGameSystem {

class MiniGameManager : public engine::Component {
 public:
  // Abstract: only a mini-game kind's own subclass goes on a template.
  ~MiniGameManager() override = 0;

 protected:
  MiniGameManager() = default;
};

}  // namespace MiniGameSystem
