#pragma once
// The services' wrapper of the cloud platform's authentication. Nobody signs
// in: Initialize only marks it started, User stays empty and
// AuthenticationResulted is never raised.
#include <optional>

#include "platform/engine/Event.h"
#include "platform/engine/Statics.h"
#include "platform/sdk/cloud/CloudPlatform.h"

namespace Zembrio::Orvelle {

class CloudAuthManager {
  struct StaticState {
    engine::Event<const engine::sdk::CloudUser&> AuthenticationResulted;
    bool _isInited = false;
    std::optional<engine::sdk::CloudUser> _user;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static inline engine::Event<const engine::sdk::CloudUser&>& AuthenticationResulted = statics->AuthenticationResulted;
  static bool IsInited() { return statics->_isInited; }
  static const std::optional<engine::sdk::CloudUser>& User() { return statics->_user; }

  static void Initialize() { statics->_isInited = true; }
};

}  // namespace Zembrio::Orvelle
