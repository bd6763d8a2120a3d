/*
 * Implements the start-up signal of NotificationManager, which also reaches handlers added late.
 */
#include "services/cloud/NotificationManager.h"

namespace Zembrio::Orvelle {

engine::EventToken NotificationManager::InitializedEvent::Add(std::function<void()> handler) {
  if (!handler) return {};
  const engine::EventToken token = _event.Add(handler);
  if (statics->_isInitialized) handler();
  return token;
}

void NotificationManager::Initialize() {
  // Set before the raise, so a handler added while it runs is still called at once.
  statics->_isInitialized = true;
  Initialized._event.Raise();
}

}  // namespace Zembrio::Orvelle
