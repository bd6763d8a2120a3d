#pragma once
// What remote configuration reports about the build and the player but other
// services own: the build number, the player's country, the attribution token
// of the configuration event and the app's version. The facade (or a test)
// sets them at start; unset they read -1, "-" (country not obtained), "" (no
// token: the attribution utility refuses the event) and "".
#include <functional>
#include <string>

namespace Zembrio::Orvelle {

class RCReportSources {
 public:
  struct Sources {
    std::function<int()> buildNumber;
    std::function<std::string()> countryCode;
    std::function<std::string()> remoteConfigToken;
    std::function<std::string()> applicationVersion;
  };

  static void Set(Sources sources) { _sources = std::move(sources); }

  static int BuildNumber() { return _sources.buildNumber ? _sources.buildNumber() : -1; }
  static std::string CountryCode() { return _sources.countryCode ? _sources.countryCode() : "-"; }
  static std::string RemoteConfigToken() { return _sources.remoteConfigToken ? _sources.remoteConfigToken() : ""; }
  static std::string ApplicationVersion() { return _sources.applicationVersion ? _sources.applicationVersion() : ""; }

  // Back to the state of a new process; run by every new World.
  static void ResetStatics() { _sources = {}; }

 private:
  static inline Sources _sources;
};

}  // namespace Zembrio::Orvelle
