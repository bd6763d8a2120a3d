#pragma once
// What remote configuration reports about the build and the player but other
// services own: the build number, the player's country, the attribution token
// of the configuration event and the app's version. The facade (or a test)
// sets them at start; unset they read -1, "-" (country not obtained), "" (no
// token: the attribution utility refuses the event) and "".
#include <functional>
#include <string>

#include "platform/engine/Statics.h"

namespace Zembrio::Orvelle {

class RCReportSources {
 public:
  struct Sources {
    std::function<int()> buildNumber;
    std::function<std::string()> countryCode;
    std::function<std::string()> remoteConfigToken;
    std::function<std::string()> applicationVersion;
  };

 private:
  struct StaticState {
    Sources _sources;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static void Set(Sources sources) { statics->_sources = std::move(sources); }

  static int BuildNumber() { return statics->_sources.buildNumber ? statics->_sources.buildNumber() : -1; }
  static std::string CountryCode() { return statics->_sources.countryCode ? statics->_sources.countryCode() : "-"; }
  static std::string RemoteConfigToken() {
    return statics->_sources.remoteConfigToken ? statics->_sources.remoteConfigToken() : "";
  }
  static std::string ApplicationVersion() {
    return statics->_sources.applicationVersion ? statics->_sources.applicationVersion() : "";
  }
};

}  // namespace Zembrio::Orvelle
