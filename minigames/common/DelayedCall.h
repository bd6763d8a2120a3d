#pragma once
// A delayed call on a component's own object, on game time: it ends with the
// object, and runs only while the component still exists.
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace MiniGames::Common {

template <typename C, typename F>
engine::TweenDescr After(C& component, float delay, F action) {
  engine::Weak<C> self(&component);
  return engine::Tween::DelayedCall(component.gameObject(), delay, [self, action = std::move(action)]() mutable {
    if (C* c = self.Get()) action(*c);
  });
}

}  // namespace MiniGames::Common
