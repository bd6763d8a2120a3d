#pragma once
// Stand-in for the attribution SDK: events identified by a token, with callback
// parameters. Every event is kept for tests; with an output file set (the app)
// each is also written as one line {"t", "token", "params"}.
// One per world: world.Get<AttributionSdk>() or AttributionSdk::Current().
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace engine::sdk {

class JsonLinesFile;

struct AttributionEvent {
  std::string token;
  std::vector<std::pair<std::string, std::string>> callbackParameters;
  // The callback parameter of that name; none when absent.
  std::optional<std::string> Find(std::string_view name) const;
};

class AttributionSdk {
 public:
  explicit AttributionSdk(World& world);
  AttributionSdk(const AttributionSdk&) = delete;
  AttributionSdk& operator=(const AttributionSdk&) = delete;

  static AttributionSdk& Current();

  void TrackEvent(AttributionEvent event);

  const std::vector<AttributionEvent>& Events() const { return _events; }
  int Count(std::string_view token) const;
  void Clear() { _events.clear(); }

  void SetOutput(std::shared_ptr<JsonLinesFile> file) { _output = std::move(file); }
  // Tests: every later TrackEvent throws std::runtime_error with this message, as
  // a faulty SDK build would; an empty message ends it.
  void FailEventsWith(std::string message) { _failure = std::move(message); }

  static nlohmann::ordered_json Line(double t, const AttributionEvent& event);

 private:
  std::vector<AttributionEvent> _events;
  std::shared_ptr<JsonLinesFile> _output;
  std::string _failure;
};

}  // namespace engine::sdk
