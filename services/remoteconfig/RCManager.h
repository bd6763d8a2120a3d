#pragma once
// Turns remote configuration into the game's readiness signal: at start it
// applies the values present (defaults) to GameConfig, then fetches; a success
// is applied and raises FetchingCompleted(true), a failure raises
// FetchingCompleted(false) and applies nothing. Its getters read the snapshot.
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "services/remoteconfig/RCClientSetup.h"

namespace Zembrio::Orvelle {

class RCManager final : public engine::Component {
 public:
  // A plain event: a handler added after a raise is not told of it. Its first
  // handler, added at each world's start, sets IsFetchingCompleted, so the
  // flag is already true when the game's handlers run.
  static engine::Event<bool> FetchingCompleted;
  static bool IsFetchingCompleted() { return _isFetchingCompleted; }

  // The snapshot's "ConfigID" at start, and that of the values last applied after a fetch.
  static const std::string& InCacheConfigId() { return _inCacheConfigId; }
  static const std::string& UsingConfigId() { return _usingConfigId; }

  // The snapshot's value of `key`, else the default.
  static std::string GetStringSetting(std::string_view key, std::string_view defaultValue);
  // The whole-number value narrowed to 32 bits.
  static int GetIntSetting(std::string_view key, int defaultValue);
  static long long GetLongSetting(std::string_view key, long long defaultValue);
  static bool GetBoolSetting(std::string_view key, bool defaultValue);
  static double GetDoubleSetting(std::string_view key, double defaultValue);
  static float GetFloatSetting(std::string_view key, float defaultValue);

  // Once the remote-configuration client is initialised: the start-up apply,
  // then the first fetch.
  void Initialize(RCClientSetup clientSetup);

  // Back to the state of a new process; run by every new World.
  static void ResetStatics();

 private:
  void StartUpFetch();
  void FetchConfigs();
  void ApplySettings(bool isApplyOnStart);
  void OnFetchCompleted(bool successful);
  static void MarkFetchingCompleted(bool result);

  static bool _isFetchingCompleted;
  static std::string _inCacheConfigId;
  static std::string _usingConfigId;

  RCClientSetup _clientSetup;
  bool _initialized = false;
  bool _isAppStartFetch = true;  // until the first apply that is not the start-up one
};

}  // namespace Zembrio::Orvelle
