#pragma once
// Stand-ins for the analytics services: an event is a name with typed
// parameters in the order given. The recording destination keeps what it was
// sent for tests; the JSON-lines destination writes it to a file for the app.
#include <memory>
#include <string>
#include <string_view>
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
};

class RecordingAnalyticsDestination final : public AnalyticsDestination {
 public:
  struct Event {
    std::string name;
    AnalyticsEventParameters parameters;
    // The parameter of that name; null when absent.
    const AnalyticsParameterValue* Find(std::string_view parameter) const;
  };

  void LogEvent(const std::string& name, const AnalyticsEventParameters& parameters) override;

  const std::vector<Event>& Events() const { return _events; }
  int Count(std::string_view name) const;
  // The last event of that name; null when none came.
  const Event* Last(std::string_view name) const;
  void Clear() { _events.clear(); }

 private:
  std::vector<Event> _events;
};

// One line per event: {"t": seconds since boot, "dest": name, "event": name, "params": {name: value}}.
class JsonLinesAnalyticsDestination final : public AnalyticsDestination {
 public:
  JsonLinesAnalyticsDestination(std::shared_ptr<JsonLinesFile> file, std::string destinationName);

  void LogEvent(const std::string& name, const AnalyticsEventParameters& parameters) override;

  // The line written for an event at time t.
  static nlohmann::ordered_json Line(double t, std::string_view destination, std::string_view event,
                                     const AnalyticsEventParameters& parameters);

 private:
  std::shared_ptr<JsonLinesFile> _file;
  std::string _destinationName;
};

// A parameter value as JSON: numbers stay numbers; a float keeps its shortest text (1.1f is 1.1).
nlohmann::ordered_json ToJson(const AnalyticsParameterValue& value);

}  // namespace engine::sdk
