#pragma once
// A harness that plays one mini-game placed in its own scene: activation and
// closing, without the level flow, screens, micro games or analytics.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace MiniGameSystem {
class MiniGameManager;
}

namespace MiniGameSystem::Harness {

class Manipulator : public engine::Component {
 public:
  // ---- set with the scene ----
  engine::Weak<MiniGameManager> _manager;
  int _miniGameLevelIndex = 0;

  // The mini-game has been removed at its end; the flag is its result.
  engine::Event<bool> MiniGameRemoved;

  Manipulator() : Component(NoUpdates{}) {}

  void Awake() override;

  bool Done() const { return _done; }
  bool Won() const { return _won; }

 private:
  void OnClosingStarted(bool isSuccessful) { _won = isSuccessful; }
  void CloseMiniGame();

  bool _done = false;
  bool _won = false;
};

}  // namespace MiniGameSystem::Harness
