#include "platform/engine/StaticReset.h"
#include "services/cloud/CloudAuthManager.h"
#include "services/cloud/NotificationManager.h"

namespace Zembrio::Orvelle {

engine::Event<const engine::sdk::CloudUser&> CloudAuthManager::AuthenticationResulted;
bool CloudAuthManager::_isInited = false;
std::optional<engine::sdk::CloudUser> CloudAuthManager::_user;

NotificationManager::InitializedEvent NotificationManager::Initialized;
bool NotificationManager::_isInitialized = false;

namespace {
[[maybe_unused]] const int resetRegistered = engine::StaticReset::Register([] {
  CloudAuthManager::ResetStatics();
  NotificationManager::ResetStatics();
});
}  // namespace

void CloudAuthManager::ResetStatics() {
  AuthenticationResulted.Clear();
  _isInited = false;
  _user.reset();
}

engine::EventToken NotificationManager::InitializedEvent::Add(std::function<void()> handler) {
  if (!handler) return {};
  const engine::EventToken token = _event.Add(handler);
  if (_isInitialized) handler();
  return token;
}

void NotificationManager::Initialize() {
  _isInitialized = true;
  Initialized._event.Raise();
}

void NotificationManager::ResetStatics() {
  Initialized._event.Clear();
  _isInitialized = false;
}

}  // namespace Zembrio::Orvelle
