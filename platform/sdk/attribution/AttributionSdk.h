#pragma once
// Stand-in for the attribution SDK: started once with an app token, it takes
// events (token, callback and partner parameters, revenue, transaction and
// callback ids) and ad-revenue reports, learns the install's attribution and
// answers the device's advertising identifier. Everything it is sent is kept
// for tests; with an output file set (the app) each is also written as one line.
// Answers and callbacks arrive on the main thread, at the start of the next frame.
// One per world: world.Get<AttributionSdk>() or AttributionSdk::Current().
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class World;
}

namespace engine::sdk {

class JsonLinesFile;

using AttributionParameters = std::vector<std::pair<std::string, std::string>>;

struct AttributionEvent {
  std::string token;
  AttributionParameters callbackParameters;
  AttributionParameters partnerParameters;
  std::optional<double> revenue;
  std::string currency;
  std::string transactionId;
  std::string callbackId;

  void AddCallbackParameter(std::string key, std::string value) {
    callbackParameters.emplace_back(std::move(key), std::move(value));
  }
  void AddPartnerParameter(std::string key, std::string value) {
    partnerParameters.emplace_back(std::move(key), std::move(value));
  }
  void SetRevenue(double amount, std::string currencyCode) {
    revenue = amount;
    currency = std::move(currencyCode);
  }
  // The callback (partner) parameter of that name; none when absent.
  std::optional<std::string> Find(std::string_view name) const;
  std::optional<std::string> FindPartner(std::string_view name) const;
};

// One paid ad impression reported on the ad-revenue channel.
struct AdRevenueReport {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string adUnit;
  std::string placement;
};

// Who brought the install; `adid` is the SDK's own device id.
struct Attribution {
  std::string trackerToken;
  std::string trackerName;
  std::string adid;
  bool operator==(const Attribution&) const = default;
};

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Suppress };

struct AttributionConfig {
  std::string appToken;  // never logged
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  // Called whenever the attribution becomes known or changes after the start.
  std::function<void(const Attribution&)> attributionChanged;
};

// The scene object the SDK's callbacks go to: once it is destroyed the SDK
// calls back no more (as a native SDK whose callback object is gone).
class AttributionSdkBehaviour final : public Component {};

class AttributionSdk {
 public:
  explicit AttributionSdk(World& world);
  AttributionSdk(const AttributionSdk&) = delete;
  AttributionSdk& operator=(const AttributionSdk&) = delete;

  static AttributionSdk& Current();

  // A second start is ignored with a warning. Callbacks go to `receiver`
  // while it lives; without one they always go.
  void Start(AttributionConfig config, Component* receiver = nullptr);
  bool IsStarted() const { return _config.has_value(); }
  // What the SDK was started with; none before the start.
  const std::optional<AttributionConfig>& Config() const { return _config; }

  // Known once the started SDK has heard of the attribution.
  const std::optional<Attribution>& CurrentAttribution() const { return _attribution; }

  // Answers the device's advertising identifier (possibly empty) on the main
  // thread at the start of the next frame, or when answers are released.
  void RequestAdvertisingId(std::function<void(const std::string&)> answer);

  // Sends go out whether the SDK is started or not: a native SDK queues them
  // until its start, the stand-in keeps them at once.
  void TrackEvent(AttributionEvent event);
  void TrackAdRevenue(AdRevenueReport report);

  const std::vector<AttributionEvent>& Events() const { return _events; }
  const std::vector<AdRevenueReport>& AdRevenues() const { return _adRevenues; }
  int Count(std::string_view token) const;
  // The last event of that token; null when none came.
  const AttributionEvent* Last(std::string_view token) const;
  void Clear() {
    _events.clear();
    _adRevenues.clear();
  }

  void SetOutput(std::shared_ptr<JsonLinesFile> file) { _output = std::move(file); }

  // --- scripting (tests and the app's local simulation) ---
  // The attribution the service answers: known at once when started (the
  // callback follows in the next frame), else from the start on. Setting a
  // different one later is a change and calls back again.
  void SetAttribution(Attribution attribution);
  // What advertising-identifier requests are answered with; "" by default
  // (unknown), the all-zero id for a device that limits ad tracking.
  void SetAdvertisingId(std::string id) { _advertisingId = std::move(id); }
  // Held answers wait until ReleaseAdvertisingIdAnswers(), then come in the next frame.
  void HoldAdvertisingIdAnswers(bool hold);
  int PendingAdvertisingIdRequests() const { return static_cast<int>(_heldAnswers.size()); }
  // Every later TrackEvent throws std::runtime_error with this message, as a
  // faulty SDK build would; an empty message ends it.
  void FailEventsWith(std::string message) { _failure = std::move(message); }

  static nlohmann::ordered_json Line(double t, const AttributionEvent& event);
  static nlohmann::ordered_json Line(double t, const AdRevenueReport& report);

 private:
  void PostAttributionCallback();
  void PostAnswer(std::function<void(const std::string&)> answer);

  World* _world;
  // Posted work outlives nothing: it checks this before touching the SDK.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  std::optional<AttributionConfig> _config;
  Weak<Component> _receiver;
  bool _hasReceiver = false;
  std::optional<Attribution> _scriptedAttribution;
  std::optional<Attribution> _attribution;
  std::string _advertisingId;
  bool _holdAnswers = false;
  std::vector<std::function<void(const std::string&)>> _heldAnswers;
  std::vector<AttributionEvent> _events;
  std::vector<AdRevenueReport> _adRevenues;
  std::shared_ptr<JsonLinesFile> _output;
  std::string _failure;
};

}  // namespace engine::sdk
