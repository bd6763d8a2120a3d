#pragma once
// The services' wrapper of the cloud platform's authentication. Nobody signs
// in: Initialize only marks it started, User stays empty and
// AuthenticationResulted is never raised.
#include <optional>

#include "platform/engine/Event.h"
#include "platform/sdk/cloud/CloudPlatform.h"

namespace Zembrio::Orvelle {

class CloudAuthManager {
 public:
  static engine::Event<const engine::sdk::CloudUser&> AuthenticationResulted;
  static bool IsInited() { return _isInited; }
  static const std::optional<engine::sdk::CloudUser>& User() { return _user; }

  static void Initialize() { _isInited = true; }

  // Back to the state of a new process; run by every new World.
  static void ResetStatics();

 private:
  static bool _isInited;
  static std::optional<engine::sdk::CloudUser> _user;
};

}  // namespace Zembrio::Orvelle
