#include "services/analytics/AnalyticManager.h"

#include <fmt/format.h>

#include <vector>

#include "platform/engine/Log.h"
#include "services/utilities/Utilities.h"

namespace Zembrio::Orvelle {

namespace {
bool IsPlatform(AnalyticPlatform platform) {
  const int value = static_cast<int>(platform);
  return value >= 0 && value < static_cast<int>(AllAnalyticPlatforms.size());
}
}  // namespace

void AnalyticManager::SetDestination(AnalyticPlatform platform,
                                     std::shared_ptr<engine::sdk::AnalyticsDestination> destination) {
  if (!IsPlatform(platform)) return;
  _destinations[static_cast<std::size_t>(platform)] = std::move(destination);
}

engine::sdk::AnalyticsDestination* AnalyticManager::Destination(AnalyticPlatform platform) const {
  return IsPlatform(platform) ? _destinations[static_cast<std::size_t>(platform)].get() : nullptr;
}

void AnalyticManager::SendEvent(const std::string& label, AnalyticsParameters& parameters) {
  RemoveNullValues(parameters);
  const auto converted = ToDestinationParameters(parameters);
  for (AnalyticPlatform platform : AllAnalyticPlatforms) Deliver(platform, label, converted);
}

void AnalyticManager::SendEvent(const std::string& eventName, std::span<const AnalyticPlatform> platforms) {
  if (platforms.empty()) {
    engine::Debug::LogError(
        "Orvelle - AnalyticManager - SendEvent (string label, params AnalyticPlatform[] platforms) - You should have "
        "at least one AnalyticPlatform");
    return;
  }
  const engine::sdk::AnalyticsEventParameters none;
  for (AnalyticPlatform platform : platforms)
    if (IsPlatform(platform)) Deliver(platform, eventName, none);
}

void AnalyticManager::RemoveNullValues(AnalyticsParameters& parameters) {
  std::vector<std::string> nullKeys;
  for (const auto& [key, value] : parameters)
    if (IsNull(value)) nullKeys.push_back(key);
  for (const auto& key : nullKeys) {
    parameters.erase(key);
    engine::Debug::LogError(fmt::format("Value for key \"{}\" is NULL! Extracting from dictionary...", key));
  }
}

engine::sdk::AnalyticsEventParameters AnalyticManager::ToDestinationParameters(const AnalyticsParameters& parameters) {
  engine::sdk::AnalyticsEventParameters converted;
  converted.reserve(parameters.size());
  for (const auto& [key, value] : parameters) {
    std::visit(
        [&](const auto& v) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::nullptr_t>)
            converted.push_back(engine::sdk::AnalyticsParameter{key, v});
        },
        value);
  }
  return converted;
}

void AnalyticManager::Deliver(AnalyticPlatform platform, const std::string& name,
                              const engine::sdk::AnalyticsEventParameters& parameters) const {
  auto* destination = Destination(platform);
  if (!destination) return;
  try {
    destination->LogEvent(name, parameters);
  } catch (...) {
    engine::Debug::LogError(
        CaughtExceptionText("Exception in OV_AnalyticsUtility.SendEvent -> ",
                            fmt::format("AnalyticManager.SendEvent({}) to {}", name, AnalyticPlatformName(platform))));
  }
}

}  // namespace Zembrio::Orvelle
