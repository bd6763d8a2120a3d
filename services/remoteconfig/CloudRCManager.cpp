/*
 * Holds a snapshot of remote values as texts and converts them when a getter asks. Initialize and
 * FetchConfigAsync both go through AfterPlatformInitialized, which runs their next step now or
 * parks it on OnInitializeFinish. CompleteInitialization must have stored the service before
 * StartFetch can use it. OnFetchComplete only announces the outcome, so newly activated values
 * reach the getters after UpdateCurrentConfig runs again.
 */
#include "services/remoteconfig/CloudRCManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "services/cloud/CloudAppManager.h"
#include "services/utilities/DictionaryUtilities.h"
#include "services/utilities/OrvelleLogger.h"

namespace Zembrio::Orvelle {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Takes the whole text or nothing: " +12 " gives 12, while "12a" gives no value.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // std::from_chars accepts a minus sign but no plus, so the plus is dropped by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Overflow shows in `ec`, and text left over after the number shows in `end`; either one refuses
  // the value.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Case and outer blanks do not matter: " Yes " is true and "OFF" is false. Other words, and an
// empty text, give no value, so that the getter can fall back to its default.
std::optional<bool> ParseBool(std::string_view text) {
  std::string lower(Trim(text));
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "true" || lower == "1" || lower == "yes" || lower == "on") return true;
  if (lower == "false" || lower == "0" || lower == "no" || lower == "off") return false;
  return std::nullopt;
}

// Values are not logged: they are the configuration's, not ours to show.
void LogNotConvertible(std::string_view key, std::string_view type) {
  engine::Debug::LogError(fmt::format("Remote value of \"{}\" is not {}; the default is used", key, type));
}

}  // namespace

void CloudRCManager::AfterPlatformInitialized(std::function<void()> then) {
  if (CloudAppManager::InitializeStatus() == CloudInitializeStatus::Initialized) {
    then();
    return;
  }
  // The status changes once, through OnInitializeFinish; after an error it never becomes Initialized.
  auto token = std::make_shared<engine::EventToken>();
  *token = CloudAppManager::OnInitializeFinish.Add([token, then = std::move(then)](CloudInitializeStatus status) {
    // Removed at the first status, success or not, so the handler does not linger. The token sits
    // behind a shared pointer because Add returns it only after the handler that needs it has been
    // built.
    CloudAppManager::OnInitializeFinish.Remove(*token);
    if (status == CloudInitializeStatus::Initialized) then();
  });
}

void CloudRCManager::Initialize() {
  if (statics->_isInited || statics->_initializing) return;
  // Covers the wait for the platform: without it a second call in that time would park a second
  // handler.
  statics->_initializing = true;
  AfterPlatformInitialized(&CloudRCManager::CompleteInitialization);
}

void CloudRCManager::CompleteInitialization() {
  statics->_initializing = false;
  if (statics->_isInited) return;
  statics->_instance = &engine::sdk::RemoteConfigService::Current();
  // The snapshot is filled before the flag is set and the event raised, so a handler of
  // Initialized can read values at once.
  UpdateCurrentConfig();
  statics->_isInited = true;
  Initialized.Raise();
}

void CloudRCManager::FetchConfigAsync() { AfterPlatformInitialized(&CloudRCManager::StartFetch); }

void CloudRCManager::StartFetch() {
  if (!statics->_isInited || !statics->_instance) {
    OrvelleLogger::LogError("CloudRCManager: the remote-configuration client is not initialised yet; nothing fetched");
    FetchCompleted.Raise(false);
    return;
  }
  engine::sdk::RemoteConfigService* service = statics->_instance;
  // Activation follows whatever the fetch's outcome: only its own failure counts.
  service->FetchAsync([service](bool /*fetched*/) {
    service->ActivateAsync([](bool completed, bool /*activated*/) { OnFetchComplete(completed); });
  });
}

void CloudRCManager::OnFetchComplete(bool activationCompleted) {
  if (!activationCompleted) {
    FetchCompleted.Raise(false);
    OrvelleLogger::LogError("CloudRCManager: fetching the remote configuration failed");
    return;
  }
  FetchCompleted.Raise(true);
}

std::string CloudRCManager::ConfigOrigin() {
  if (statics->_currentConfig.empty()) return "LocalConfig";
  // The map is sorted, so the entry with the smallest key speaks for the whole snapshot, even
  // where other entries have another source.
  switch (statics->_currentConfig.begin()->second.source) {
    case engine::sdk::RemoteValueSource::Static:
      return "Static";
    case engine::sdk::RemoteValueSource::Default:
      return "Default";
    case engine::sdk::RemoteValueSource::Remote:
      return "Remote";
  }
  return "LocalConfig";
}

void CloudRCManager::UpdateCurrentConfig() {
  // Cleared first, so that a key the service no longer gives disappears instead of keeping its old
  // value. Without a service the snapshot stays empty and the getters answer with their defaults.
  statics->_currentConfig.clear();
  if (statics->_instance)
    DictionaryUtilities::AddRange(statics->_currentConfig, statics->_instance->AllValues(),
                                  DictionaryUtilities::ConflictMode::OVERWRITE);
}

std::string CloudRCManager::GetStringValue(std::string_view key, std::string_view defaultValue) {
  auto it = statics->_currentConfig.find(key);
  // A key that is present with an empty text gives that empty text, not the default.
  return it == statics->_currentConfig.end() ? std::string(defaultValue) : it->second.text;
}

double CloudRCManager::GetDoubleValue(std::string_view key, double defaultValue) {
  auto it = statics->_currentConfig.find(key);
  if (it == statics->_currentConfig.end()) return defaultValue;
  if (auto value = ParseNumber<double>(it->second.text)) return *value;
  LogNotConvertible(key, "a number");
  return defaultValue;
}

long long CloudRCManager::GetLongValue(std::string_view key, long long defaultValue) {
  auto it = statics->_currentConfig.find(key);
  if (it == statics->_currentConfig.end()) return defaultValue;
  // Only whole numbers pass: "2.5" stops at the point and is refused here, though GetDoubleValue
  // accepts it.
  if (auto value = ParseNumber<long long>(it->second.text)) return *value;
  LogNotConvertible(key, "a whole number");
  return defaultValue;
}

bool CloudRCManager::GetBooleanValue(std::string_view key, bool defaultValue) {
  auto it = statics->_currentConfig.find(key);
  if (it == statics->_currentConfig.end()) return defaultValue;
  if (auto value = ParseBool(it->second.text)) return *value;
  LogNotConvertible(key, "a boolean");
  return defaultValue;
}

}  // namespace Zembrio::Orvelle
