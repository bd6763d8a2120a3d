#include "platform/sdk/attribution/AttributionSdk.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/World.h"
#include "platform/sdk/JsonLinesFile.h"

namespace engine::sdk {

std::optional<std::string> AttributionEvent::Find(std::string_view name) const {
  for (const auto& [key, value] : callbackParameters)
    if (key == name) return value;
  return std::nullopt;
}

AttributionSdk::AttributionSdk(World& /*world*/) {}

AttributionSdk& AttributionSdk::Current() { return World::Current().Get<AttributionSdk>(); }

void AttributionSdk::TrackEvent(AttributionEvent event) {
  if (!_failure.empty()) throw std::runtime_error(_failure);
  if (_output) _output->WriteLine(Line(SecondsSinceBoot(), event));
  _events.push_back(std::move(event));
}

int AttributionSdk::Count(std::string_view token) const {
  return static_cast<int>(
      std::count_if(_events.begin(), _events.end(), [&](const AttributionEvent& e) { return e.token == token; }));
}

nlohmann::ordered_json AttributionSdk::Line(double t, const AttributionEvent& event) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& [key, value] : event.callbackParameters) params[key] = value;
  nlohmann::ordered_json line;
  line["t"] = t;
  line["token"] = event.token;
  line["params"] = std::move(params);
  return line;
}

}  // namespace engine::sdk
