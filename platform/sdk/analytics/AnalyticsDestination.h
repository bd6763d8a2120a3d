#pragma once
// Where the analytics SDK stand-ins deliver what they were asked to send: an
// event is a name with typed parameters in the order given, and optionally a
// value to sum; a user property is a name and a text. The recording
// destination keeps it all for tests; the JSON-lines destination writes it to
// a file for the app.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::sdk {

class JsonLinesFile;

using AnalyticsParameterValue = std::variant<bool, int, long long, float, double, std::string>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsParameterValue value;
  bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsEventParameters = std::vector<AnalyticsParameter>;

class AnalyticsDestination {
 public:
  virtual ~AnalyticsDestination() = default;
  virtual void LogEvent(const std::string& name, const AnalyticsEventParameters& parameters) = 0;
  // A destination that keeps no values gets the event without it.
  virtual void LogEventWithValue(const std::string& name, double value, const AnalyticsEventParameters& parameters) {
    (void)value;
    LogEvent(name, parameters);
  }
  virtual void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
};

class RecordingAnalyticsDestination final : public AnalyticsDestination {
 public:
  struct Event {
    std::string name;
    AnalyticsEventParameters parameters;
    std::optional<double> value;
    // The parameter of that name; null when absent.
    const AnalyticsParameterValue* Find(std::string_view parameter) const;
  };

  void LogEvent(const std::string& name, const AnalyticsEventParameters& parameters) override;
  void LogEventWithValue(const std::string& name, double value, const AnalyticsEventParameters& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

  const std::vector<Event>& Events() const { return _events; }
  int Count(std::string_view name) const;
  // The last event of that name; null when none came.
  const Event* Last(std::string_view name) const;
  // Every user property set, in order (a name set twice is there twice).
  const std::vector<std::pair<std::string, std::string>>& UserProperties() const { return _userProperties; }
  void Clear() {
    _events.clear();
    _userProperties.clear();
  }

 private:
  std::vector<Event> _events;
  std::vector<std::pair<std::string, std::string>> _userProperties;
};

// One line per event: {"t": seconds since boot, "dest": name, "event": name,
// ["value": number,] "params": {name: value}}; one per user property:
// {"t", "dest", "user_property": name, "value": text}.
class JsonLinesAnalyticsDestination final : public AnalyticsDestination {
 public:
  JsonLinesAnalyticsDestination(std::shared_ptr<JsonLinesFile> file, std::string destinationName);

  void LogEvent(const std::string& name, const AnalyticsEventParameters& parameters) override;
  void LogEventWithValue(const std::string& name, double value, const AnalyticsEventParameters& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

  // The line written for an event at time t.
  static nlohmann::ordered_json Line(double t, std::string_view destination, std::string_view event,
                                     const AnalyticsEventParameters& parameters,
                                     std::optional<double> value = std::nullopt);
  static nlohmann::ordered_json UserPropertyLine(double t, std::string_view destination, std::string_view name,
                                                 std::string_view value);

 private:
  std::shared_ptr<JsonLinesFile> _file;
  std::string _destinationName;
};

// Delivers to a destination and also shows each event and property to an
// observer (the app's run summary watches the cloud destination's traffic).
class ObservedAnalyticsDestination final : public AnalyticsDestination {
 public:
  ObservedAnalyticsDestination(std::shared_ptr<AnalyticsDestination> destination,
                               std::shared_ptr<AnalyticsDestination> observer)
      : _destination(std::move(destination)), _observer(std::move(observer)) {}

  void LogEvent(const std::string& name, const AnalyticsEventParameters& parameters) override {
    _destination->LogEvent(name, parameters);
    _observer->LogEvent(name, parameters);
  }
  void LogEventWithValue(const std::string& name, double value, const AnalyticsEventParameters& parameters) override {
    _destination->LogEventWithValue(name, value, parameters);
    _observer->LogEventWithValue(name, value, parameters);
  }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    _destination->SetUserProperty(name, value);
    _observer->SetUserProperty(name, value);
  }

 private:
  std::shared_ptr<AnalyticsDestination> _destination;
  std::shared_ptr<AnalyticsDestination> _observer;
};

// A parameter value as JSON: numbers stay numbers; a float keeps its shortest text (1.1f is 1.1).
nlohmann::ordered_json ToJson(const AnalyticsParameterValue& value);

}  // namespace engine::sdk
