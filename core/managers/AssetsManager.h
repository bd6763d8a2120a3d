#pragma once
// Holder whose scene object owns the tweens that outlive any mini-game.
#include "platform/engine/Component.h"

namespace MiniGameSystem::Managers {

class AssetsManager : public engine::Component {
 public:
  static AssetsManager* Instance() { return _instance.Get(); }
  void Initialize() { _instance = this; }

  static void ResetStatics();

 private:
  friend class GameManager;
  static engine::Weak<AssetsManager> _instance;
};

}  // namespace MiniGameSystem::Managers
