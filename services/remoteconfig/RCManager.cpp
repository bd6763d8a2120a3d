#include "services/remoteconfig/RCManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/StaticReset.h"
#include "services/remoteconfig/CloudRCManager.h"

namespace Zembrio::Orvelle {

engine::Event<bool> RCManager::FetchingCompleted;
bool RCManager::_isFetchingCompleted = false;
std::string RCManager::_inCacheConfigId;
std::string RCManager::_usingConfigId;

namespace {
[[maybe_unused]] const int resetRegistered = engine::StaticReset::Register([] { RCManager::ResetStatics(); });
}

void RCManager::MarkFetchingCompleted(bool /*result*/) { _isFetchingCompleted = true; }

void RCManager::ResetStatics() {
  FetchingCompleted.Clear();
  FetchingCompleted.Add(&RCManager::MarkFetchingCompleted);
  _isFetchingCompleted = false;
  _inCacheConfigId.clear();
  _usingConfigId.clear();
}

std::string RCManager::GetStringSetting(std::string_view key, std::string_view defaultValue) {
  return CloudRCManager::GetStringValue(key, defaultValue);
}

int RCManager::GetIntSetting(std::string_view key, int defaultValue) {
  return static_cast<int>(CloudRCManager::GetLongValue(key, defaultValue));
}

long long RCManager::GetLongSetting(std::string_view key, long long defaultValue) {
  return CloudRCManager::GetLongValue(key, defaultValue);
}

bool RCManager::GetBoolSetting(std::string_view key, bool defaultValue) {
  return CloudRCManager::GetBooleanValue(key, defaultValue);
}

double RCManager::GetDoubleSetting(std::string_view key, double defaultValue) {
  return CloudRCManager::GetDoubleValue(key, defaultValue);
}

float RCManager::GetFloatSetting(std::string_view key, float defaultValue) {
  return static_cast<float>(CloudRCManager::GetDoubleValue(key, defaultValue));
}

void RCManager::Initialize(RCClientSetup clientSetup) {
  if (_initialized) {
    engine::Debug::LogWarning("RCManager: initialised already; the second call is ignored");
    return;
  }
  _initialized = true;
  _clientSetup = clientSetup;
  _inCacheConfigId = CloudRCManager::ConfigID();
  _usingConfigId = _inCacheConfigId;
  // The read of the advertising identifier, which the first fetch waits for,
  // comes in here with attribution.
  StartUpFetch();
}

void RCManager::StartUpFetch() {
  ApplySettings(true);
  CloudRCManager::FetchCompleted.Add(this, &RCManager::OnFetchCompleted);
  // The 12 s time-out starts here once it exists.
  FetchConfigs();
}

void RCManager::FetchConfigs() {
  _isFetchingCompleted = false;
  CloudRCManager::FetchConfigAsync();
}

void RCManager::ApplySettings(bool isApplyOnStart) {
  _clientSetup.ApplyConfiguration(isApplyOnStart, !_isAppStartFetch);
  if (!isApplyOnStart) _isAppStartFetch = false;
}

void RCManager::OnFetchCompleted(bool successful) {
  // First, so that a fetch started by a handler below keeps its own subscription.
  CloudRCManager::FetchCompleted.Remove(this, &RCManager::OnFetchCompleted);
  if (!successful) {
    // Retries of a failed attempt belong here, before the failure is final.
    FetchingCompleted.Raise(false);
    return;
  }
  CloudRCManager::UpdateCurrentConfig();
  _usingConfigId = GetStringSetting("ConfigID", "FAILED");
  ApplySettings(false);
  FetchingCompleted.Raise(true);
}

}  // namespace Zembrio::Orvelle
