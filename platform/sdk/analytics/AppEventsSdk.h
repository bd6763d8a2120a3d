#pragma once
// Stand-in for a social network SDK's app events: initialisation with an app
// id and client token (kept, never logged), app activation, advertiser-id
// collection, app events with an optional value to sum, and purchases. Its
// initialisation completes within the call; tests script whether it succeeds.
// One per world: world.Get<AppEventsSdk>().
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/analytics/AnalyticsDestination.h"

namespace engine {
class World;
}

namespace engine::sdk {

struct AppEventsInitOptions {
  std::string appId;
  std::string clientToken;
  bool autoLogAppEventsEnabled = true;
  bool advertiserIdCollectionEnabled = true;
};

class AppEventsSdk {
 public:
  explicit AppEventsSdk(World& world);
  static AppEventsSdk& Current();

  // `onInitComplete` runs before the call returns, whatever the outcome.
  void Init(const AppEventsInitOptions& options, const std::function<void()>& onInitComplete);
  bool IsInitialized() const { return _initialized; }
  int InitCount() const { return _initCount; }
  // Whether later initialisations succeed (true by default).
  void SetInitSucceeds(bool succeeds) { _initSucceeds = succeeds; }
  // Read back by tests; never written anywhere.
  const AppEventsInitOptions& Options() const { return _options; }

  void ActivateApp();
  int Activations() const { return _activations; }

  void SetAdvertiserIDCollectionEnabled(bool enabled) { _advertiserIdCollection = enabled; }
  bool IsAdvertiserIDCollectionEnabled() const { return _advertiserIdCollection; }

  // Dropped before initialisation, as the SDK drops them.
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                   const AnalyticsEventParameters& parameters);
  // Recorded as the event "purchase" with the amount as its value and the parameter "currency".
  void LogPurchase(float amount, const std::string& currency);

  void SetOutput(std::shared_ptr<AnalyticsDestination> output) { _output = std::move(output); }
  AnalyticsDestination* Output() const { return _output.get(); }
  int DroppedEvents() const { return _dropped; }

 private:
  bool _initialized = false;
  bool _initSucceeds = true;
  int _initCount = 0;
  int _activations = 0;
  int _dropped = 0;
  bool _advertiserIdCollection = true;
  AppEventsInitOptions _options;
  std::shared_ptr<AnalyticsDestination> _output;
};

}  // namespace engine::sdk
