#pragma once
// Thin client of the cloud platform's remote-configuration service: keeps the
// snapshot of activated values that every remote getter reads, and turns one
// fetch-then-activate into one FetchCompleted(success). Waiting for the cloud
// platform to be ready comes with the platform bootstrap.
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/sdk/remoteconfig/RemoteConfigService.h"

namespace Zembrio::Orvelle {

class CloudRCManager {
 public:
  // Raised once the client is initialised; a handler added later runs at once.
  static engine::LatchedEvent<> Initialized;
  // One per fetch attempt. An attempt without network still reports true: the
  // activation completes and the snapshot stays as it was.
  static engine::Event<bool> FetchCompleted;

  static bool IsInited() { return _isInited; }

  // Takes the current world's remote-configuration service and its values.
  static void Initialize();
  // Fetches, then activates whatever the fetch brought; FetchCompleted follows
  // in a later frame. Before Initialize it logs an error and reports false.
  static void FetchConfigAsync();
  // The snapshot becomes every activated value (defaults where none is activated).
  static void UpdateCurrentConfig();

  // The snapshot's value converted, or the default when the key is absent. A
  // value that does not convert logs an error and gives the default.
  static std::string GetStringValue(std::string_view key, std::string_view defaultValue);
  static double GetDoubleValue(std::string_view key, double defaultValue);
  static long long GetLongValue(std::string_view key, long long defaultValue);
  static bool GetBooleanValue(std::string_view key, bool defaultValue);

  // The snapshot's "ConfigID", "FirstTime" when it has none.
  static std::string ConfigID() { return GetStringValue("ConfigID", "FirstTime"); }
  static bool HasConfigInCache() { return !_currentConfig.empty(); }

  // Back to the state of a new process; run by every new World.
  static void ResetStatics();

 private:
  static void OnFetchComplete(bool activationCompleted);

  static bool _isInited;
  static engine::sdk::RemoteConfigService* _instance;
  static std::map<std::string, engine::sdk::RemoteValue, std::less<>> _currentConfig;
};

}  // namespace Zembrio::Orvelle
