#pragma once
// Holder whose scene object owns the tweens that outlive any mini-game.
#include "platform/engine/Component.h"
#include "platform/engine/Statics.h"

namespace MiniGameSystem::Managers {

class AssetsManager : public engine::Component {
  struct StaticState {
    engine::Weak<AssetsManager> _instance;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static AssetsManager* Instance() { return statics->_instance.Get(); }
  void Initialize() { statics->_instance = this; }

 private:
  friend class GameManager;
};

}  // namespace MiniGameSystem::Managers
