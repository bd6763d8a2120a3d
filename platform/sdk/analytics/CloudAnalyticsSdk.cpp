/*
 * Forwards events and user properties to the output while collection is on, and keeps the last
 * value of each property for reading back.
 */
#include "platform/sdk/analytics/CloudAnalyticsSdk.h"

#include "platform/engine/World.h"

namespace engine::sdk {

CloudAnalyticsSdk::CloudAnalyticsSdk(World&) {}

CloudAnalyticsSdk& CloudAnalyticsSdk::Current() { return World::Current().Get<CloudAnalyticsSdk>(); }

void CloudAnalyticsSdk::LogEvent(const std::string& name, const AnalyticsEventParameters& parameters) {
  if (!_collection) {
    ++_dropped;
    return;
  }
  if (_output) _output->LogEvent(name, parameters);
}

void CloudAnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
  // Unlike an event, a refused property is not counted, and the value set earlier stays readable.
  if (!_collection) return;
  _userProperties[name] = value;
  if (_output) _output->SetUserProperty(name, value);
}

std::optional<std::string> CloudAnalyticsSdk::UserProperty(std::string_view name) const {
  // The map's std::less<> allows this lookup by string_view without building a string.
  auto it = _userProperties.find(name);
  if (it == _userProperties.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine::sdk
