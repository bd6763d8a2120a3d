#pragma once
// Reads the link that opened the game (or the first one that activates it)
// and keeps its parameters for lookup. A link carries them after its first
// '?' as "key,value" entries separated by '/': "?campaign,{summer}/source,ads".
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/Statics.h"

namespace Zembrio::Orvelle {

class DeepLinkManager {
  struct StaticState {
    std::map<std::string, std::string, std::less<>> _deepLinkParameters;
    bool _inited = false;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // The first construction in a process reads the start link, or waits for
  // the first activation; later ones do nothing.
  DeepLinkManager();

  static void OnDeepLinkActivated(const std::string& url);
  // "" when the link had no such parameter, or before any link.
  static std::string GetDeepLinkParameter(std::string_view key);
};

}  // namespace Zembrio::Orvelle
