/*
 * Holds handlers until Start, then runs them and lets them go.
 */
#include "services/boot/BehaviourStartTracker.h"

namespace Zembrio::Orvelle {

void BehaviourStartTracker::AddStarted(std::function<void()> handler) {
  if (_isStarted) {
    if (handler) handler();
    return;
  }
  _started.Add(std::move(handler));
}

void BehaviourStartTracker::Start() {
  // Set before the raise, so a handler added by a running handler is called at once instead of
  // being stored and then cleared.
  _isStarted = true;
  _started.Raise();
  _started.Clear();
}

}  // namespace Zembrio::Orvelle
