#pragma once
// The game's static `Instance` of its manager class: the running one, reset with
// every world.
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"

namespace MiniGames::Common {

template <typename Self>
class InstanceHolder {
  struct StaticState {
    engine::Weak<Self> Instance;
  };
  // Built at its first use: the statics of a template have no order of initialisation.
  static engine::Statics<StaticState>& statics() {
    static engine::Statics<StaticState> state;
    return state;
  }

 public:
  static inline engine::Weak<Self>& Instance = statics()->Instance;

 protected:
  void StoreInstance(Self* self) { Instance = self; }
};

}  // namespace MiniGames::Common
