#pragma once
// The single path of analytics events and user properties out of the game, to
// three destinations: design events, the cloud platform's analytics and the
// app events. Nothing goes out while analytics is disabled; while enabled, the
// work waits (one routine per call) until initialisation has run and the cloud
// platform has reported, then runs in the first frame that is so. Null
// parameters are removed and logged first. A failing destination is logged and
// the others still get the event.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/sdk/analytics/AnalyticsDestination.h"
#include "services/analytics/AppEventsAnalyticsHandler.h"
#include "services/analytics/CloudAnalyticsHandler.h"
#include "services/analytics/DesignAnalyticsHandler.h"
#include "services/analytics/IAnalyticManager.h"

namespace engine {
class Transform;
}

namespace Zembrio::Orvelle {

class AnalyticManager final : public IAnalyticManager {
 public:
  // Where the current world's SDK stand-in of a destination delivers (a
  // recorder in tests, the analytics file in the app); none drops it.
  void SetDestination(AnalyticPlatform platform, std::shared_ptr<engine::sdk::AnalyticsDestination> destination);
  engine::sdk::AnalyticsDestination* Destination(AnalyticPlatform platform) const;

  // Once: the routine host (kept across scene loads, under `routineParent` when
  // given), the three destinations, the lifetime-value ladder at 0.
  void Initialize() override;
  void Initialize(engine::Transform& routineParent);
  bool IsInitialized() const override { return isInitialized; }
  void EnableAnalytics() override { isEnabled = true; }
  void DisableAnalytics() override { isEnabled = false; }
  bool IsEnabled() const override { return isEnabled; }

  // To design, app events and cloud at once, whether enabled or not.
  void SetConsentStatus(bool consentStatus) override;

  // The name alone to each destination listed, in the order listed (twice when
  // listed twice); values outside 0..2 are skipped, an empty list is an error.
  void SendEvent(const std::string& eventName, std::span<const AnalyticPlatform> platforms) override;
  // With the value (at the cloud destination: the one parameter "Value").
  void SendEvent(const std::string& eventName, float value, std::span<const AnalyticPlatform> platforms) override;
  // To design (name only), cloud (typed) and app events, in that order. Null
  // values are removed from `parameters` by the call.
  void SendEvent(const std::string& label, AnalyticsParameters& parameters) override;
  void SendEvent(const std::string& label, AnalyticsParameters& parameters, float value) override;
  // To each destination listed; an empty list sends nothing.
  void SendEvent(const std::string& label, AnalyticsParameters& parameters,
                 std::span<const AnalyticPlatform> platforms);
  // A paid ad impression, straight to the cloud destination: neither deferred nor switched off.
  void SendROASEvent(const std::string& adPlatform, const std::string& adNetwork, const std::string& adFormat,
                     const std::string& adUnitName, double publisherRevenue, const std::string& currency,
                     const std::string& precision);

  // User properties and custom dimensions go to the cloud destination only.
  void SetUserProperty(const std::string& propertyLabel, const std::string& value) override;
  void SetUserProperties(const std::map<std::string, std::string>& properties);
  void SetUserProperty(const std::string& propertyLabel, int value, const std::vector<int>& valueList) override;
  void SetCustomDimension(const std::string& label, int value, const CustomDimension& dimension) override;
  // Not used by this game.
  void SetCustomDimension01(int, const CustomDimension&) override {}
  void SetCustomDimension02(int, const CustomDimension&) override {}
  void SetCustomDimension03(int, const CustomDimension&) override {}

  // To the app-events destination.
  void OnApplicationPause(bool paused) override;

  // Runs the action after `secs` of game time on the routine host.
  engine::RoutineHandle DoAfterSecs(float secs, std::function<void()> action);

  // Removes (and logs) every null value.
  static void RemoveNullValues(AnalyticsParameters& parameters);

  AppEventsAnalyticsHandler& AppEvents() { return _appEventsAnalyticsHandler; }
  CloudAnalyticsHandler& Cloud() { return _cloudAnalyticsHandler; }

 private:
  void InitializeUnder(engine::Transform* routineParent);
  void OnCloudInitialized();
  engine::Component* RoutineHost();
  // Drops the work while disabled; runs it now when initialised, else in the
  // first frame that is so (still enabled).
  void DoWhenInitialized(std::function<void()> action);
  // The work of a send, with its failures logged.
  void Guarded(const std::string& name, const std::function<void()>& send);
  // One destination's part of an event; its failure is logged and does not stop the others.
  void Deliver(AnalyticPlatform platform, const std::string& name, const std::function<void()>& send);
  void DeliverNameOnly(AnalyticPlatform platform, const std::string& name);

  DesignAnalyticsHandler _designAnalyticsHandler;
  CloudAnalyticsHandler _cloudAnalyticsHandler;
  AppEventsAnalyticsHandler _appEventsAnalyticsHandler;
  bool isEnabled = false;
  bool isInitialized = false;
  bool _isCloudInited = false;
  bool _initializationReached = false;
  bool _initializeCalled = false;
  engine::Weak<engine::Component> _routineHost;
};

}  // namespace Zembrio::Orvelle
