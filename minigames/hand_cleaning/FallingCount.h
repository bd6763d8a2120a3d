#pragma once
// A count of still-dirty texels that falls while the player cleans. A counter
// shows 0 before it has measured the dirt at all; that 0 never counts as clean,
// only one seen after a measured count does.
#include "platform/engine/Object.h"
#include "platform/paint/ChangeCounter.h"

namespace MiniGames::HandCleaning {

class FallingCount {
 public:
  // The count is below the value, once the counter has measured.
  bool Below(const engine::Weak<engine::paint::ChangeCounter>& counter, float value) {
    const engine::paint::ChangeCounter* c = counter.Get();
    if (!c) return false;
    if (c->Count() > 0) _measured = true;
    return _measured && static_cast<float>(c->Count()) < value;
  }

 private:
  bool _measured = false;
};

}  // namespace MiniGames::HandCleaning
