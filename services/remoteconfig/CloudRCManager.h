#pragma once
// Thin client of the cloud platform's remote-configuration service: keeps the
// snapshot of activated values that every remote getter reads, and turns one
// fetch-then-activate into one FetchCompleted(success). Both wait for the cloud
// platform to be initialised; after a failed platform start they wait for ever.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/Statics.h"
#include "platform/sdk/remoteconfig/RemoteConfigService.h"

namespace Zembrio::Orvelle {

class CloudRCManager {
  struct StaticState {
    engine::LatchedEvent<> Initialized;
    engine::Event<bool> FetchCompleted;
    bool _initializing = false;
    bool _isInited = false;
    engine::sdk::RemoteConfigService* _instance = nullptr;
    std::map<std::string, engine::sdk::RemoteValue, std::less<>> _currentConfig;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // Raised once the client is initialised; a handler added later runs at once.
  static inline engine::LatchedEvent<>& Initialized = statics->Initialized;
  // One per fetch attempt. An attempt without network still reports true: the
  // activation completes and the snapshot stays as it was.
  static inline engine::Event<bool>& FetchCompleted = statics->FetchCompleted;

  static bool IsInited() { return statics->_isInited; }

  // Once the cloud platform is initialised: takes the current world's
  // remote-configuration service and its values, then raises Initialized.
  static void Initialize();
  // Once the cloud platform is initialised: fetches, then activates whatever
  // the fetch brought; FetchCompleted follows in a later frame. With the
  // platform up but the client not initialised it logs an error and reports false.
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
  static bool HasConfigInCache() { return !statics->_currentConfig.empty(); }
  // Where the snapshot's first value came from; "LocalConfig" when it is empty.
  static std::string ConfigOrigin();
  static engine::sdk::RemoteConfigService* Instance() { return statics->_instance; }

 private:
  // Runs `then` at once when the platform is initialised, else when it becomes so.
  static void AfterPlatformInitialized(std::function<void()> then);
  static void CompleteInitialization();
  static void StartFetch();
  static void OnFetchComplete(bool activationCompleted);
};

}  // namespace Zembrio::Orvelle
