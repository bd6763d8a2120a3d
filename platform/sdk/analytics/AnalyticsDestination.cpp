/*
 * Gives analytics events two endings: one keeps them in memory for lookup, the other turns each
 * into a JSON object for a line file. The logging methods supply the clock and the destination
 * name, and the static line builders work from their arguments alone. Parameter values go through
 * ToJson, which settles how floats and non-finite numbers appear.
 */
#include "platform/sdk/analytics/AnalyticsDestination.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/sdk/JsonLinesFile.h"
#include "platform/sdk/Recorded.h"

namespace engine::sdk {

// With a repeated name the first parameter is found, whereas the JSON line keeps the last value
// under that name.
const AnalyticsParameterValue* RecordingAnalyticsDestination::Event::Find(std::string_view parameter) const {
  for (const auto& p : parameters)
    if (p.name == parameter) return &p.value;
  return nullptr;
}

void RecordingAnalyticsDestination::LogEvent(const std::string& name, const AnalyticsEventParameters& parameters) {
  // The empty optional keeps an event without a value distinct from one whose value is 0.
  sdk::Record(_events, Event{name, parameters, std::nullopt});
}

void RecordingAnalyticsDestination::LogEventWithValue(const std::string& name, double value,
                                                      const AnalyticsEventParameters& parameters) {
  sdk::Record(_events, Event{name, parameters, value});
}

void RecordingAnalyticsDestination::SetUserProperty(const std::string& name, const std::string& value) {
  sdk::Record(_userProperties, std::pair<std::string, std::string>(name, value));
}

int RecordingAnalyticsDestination::Count(std::string_view name) const {
  return static_cast<int>(
      std::count_if(_events.begin(), _events.end(), [&](const Event& e) { return e.name == name; }));
}

// Searches from the back, so the newest match is met first. The pointer aims into the event
// vector: recording another event or calling Clear can invalidate it, so copy whatever must last
// longer.
const RecordingAnalyticsDestination::Event* RecordingAnalyticsDestination::Last(std::string_view name) const {
  for (auto it = _events.rbegin(); it != _events.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

JsonLinesAnalyticsDestination::JsonLinesAnalyticsDestination(std::shared_ptr<JsonLinesFile> file,
                                                             std::string destinationName)
    : _file(std::move(file)), _destinationName(std::move(destinationName)) {}

void JsonLinesAnalyticsDestination::LogEvent(const std::string& name, const AnalyticsEventParameters& parameters) {
  // Without a file the event is passed over, and no line is built.
  if (_file) _file->WriteLine(Line(SecondsSinceBoot(), _destinationName, name, parameters));
}

void JsonLinesAnalyticsDestination::LogEventWithValue(const std::string& name, double value,
                                                      const AnalyticsEventParameters& parameters) {
  if (_file) _file->WriteLine(Line(SecondsSinceBoot(), _destinationName, name, parameters, value));
}

void JsonLinesAnalyticsDestination::SetUserProperty(const std::string& name, const std::string& value) {
  if (_file) _file->WriteLine(UserPropertyLine(SecondsSinceBoot(), _destinationName, name, value));
}

nlohmann::ordered_json JsonLinesAnalyticsDestination::Line(double t, std::string_view destination,
                                                           std::string_view event,
                                                           const AnalyticsEventParameters& parameters,
                                                           std::optional<double> value) {
  // Made an object explicitly: a default-constructed value is null, so an event without parameters
  // would show null instead of {}.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& p : parameters) params[p.name] = ToJson(p.value);
  // Keys are written in the order they are assigned here, so moving an assignment changes the
  // layout of the line.
  nlohmann::ordered_json line;
  line["t"] = t;
  line["dest"] = destination;
  line["event"] = event;
  // No value means no key; a NaN value keeps the key and is written as null.
  if (value) line["value"] = ToJson(*value);
  line["params"] = std::move(params);
  return line;
}

nlohmann::ordered_json JsonLinesAnalyticsDestination::UserPropertyLine(double t, std::string_view destination,
                                                                       std::string_view name, std::string_view value) {
  nlohmann::ordered_json line;
  line["t"] = t;
  line["dest"] = destination;
  // This key stands where an event line has "event", which is how a reader tells the two kinds
  // apart.
  line["user_property"] = name;
  line["value"] = value;
  return line;
}

nlohmann::ordered_json ToJson(const AnalyticsParameterValue& value) {
  return std::visit(
      [](const auto& v) -> nlohmann::ordered_json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, float>) {
          // JSON has no NaN or infinity.
          if (!std::isfinite(v)) return nullptr;
          // Through the float's shortest text, so the line shows the value the sender wrote.
          char buffer[32];
          // Widening 1.1f directly gives about 1.1000000238, and the line would show those digits.
          // The shortest text that reads back as the same float is "1.1", and parsing that as a
          // double gives 1.1. Even a long form such as -1.1754944e-38 fits the buffer easily.
          const char* end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
          // Holds the plain widening first, because from_chars leaves its target untouched if it
          // fails.
          double widened = v;
          std::from_chars(buffer, end, widened);
          return widened;
        } else if constexpr (std::is_same_v<T, double>) {
          if (!std::isfinite(v)) return nullptr;
          return v;
        } else {
          return v;
        }
      },
      value);
}

}  // namespace engine::sdk
