#pragma once
// A harness for scenes made for advertising footage: it prepares the saved
// player data, so a mini-game placed in the scene finds its rewarded items.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGameSystem {
class MiniGameManager;
}
namespace MiniGameSystem::Managers {
class GameDataManager;
}

namespace MiniGameSystem::Harness {

class CreativeSceneManipulator : public engine::Component {
 public:
  // ---- set with the scene ----
  engine::Weak<MiniGameManager> _manager;
  engine::Weak<Managers::GameDataManager> GameDataManager;

  CreativeSceneManipulator() : Component(NoUpdates{}) {}

  void Awake() override;
};

}  // namespace MiniGameSystem::Harness
