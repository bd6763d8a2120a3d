#pragma once
// Wraps the attribution SDK: starts it with the app token, turns the services'
// event records into SDK events (adding the player's progress as text when
// asked), reports ad revenue and consent, and keeps the install's attribution
// as user properties. The facade holds the one instance for the process.
#include <map>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "services/apptracking/AppTrackingEvent.h"
#include "services/apptracking/AppTrackingManagerConfig.h"
#include "services/apptracking/IAppTrackingManager.h"

namespace engine::sdk {
struct Attribution;
}

namespace Zembrio::Orvelle {

// What a revenue report needs of the mediation SDK's information on a paid ad.
struct AppTrackingAdInfo {
  double Revenue = 0;
  std::string NetworkName;
  std::string AdUnitIdentifier;
  std::string Placement;
};

// Hosts the tracking manager's waiting routine on the "AnalyticsRoutineRunner" object.
class AppTrackingRoutineHost final : public engine::Component {};

class AppTrackingManager final : public IAppTrackingManager {
 public:
  static constexpr const char* RoutineRunnerName = "AnalyticsRoutineRunner";
  static constexpr const char* SdkObjectName = "AttributionSdk";
  // The facade's object, parent of the routine runner when it exists.
  static constexpr const char* FacadeObjectName = "Orvelle";
  static constexpr const char* AdRevenueSource = "applovin_max_sdk";

  // Starts the SDK once (production, log suppressed) and waits, once per
  // frame, for the attribution. Events sent before it arrives go out at once.
  void Initialize(const AppTrackingManagerConfig& config) override;
  bool IsInitialized() const { return isInitilized; }
  const std::optional<AppTrackingManagerConfig>& Config() const { return appTrackingManagerConfig; }

  // The consent event, "ok" = "1" or "0"; nothing without a consent token.
  // A failing SDK is logged.
  void TrackUCS(bool status) override;
  // The pairs become callback parameters; any failure is caught and logged.
  void TrackEvent(const std::string& eventName, const std::map<std::string, std::string>& callbackParams,
                  bool withGameProgressTracing) override;
  // Hands one event to the SDK; a failure reaches the caller.
  void TrackEvent(const AppTrackingEvent& trackingEvent, bool withGameProgressTracing) override;
  // One paid impression on the SDK's ad-revenue channel, in USD; revenue that
  // is negative (undisclosed) or not a number is not reported. Without ad
  // information the analytics event "AdInfo is NULL!" goes out instead.
  void TrackRevenue(const AppTrackingAdInfo* adInfo);
  void OnAttributionChanged(const engine::sdk::Attribution& attribution);

  // The configured tokens; "" before Initialize.
  const std::string& GetInterstitialEventId() const override;
  const std::string& GetRewardedEventId() const override;
  const std::string& GetInterstitialOpportunityEventId() const override;
  const std::string& GetRewardedOpportunityEventId() const override;
  const std::string& GetLTVGoal1Token() const;
  const std::string& GetLTVGoal2Token() const;
  const std::string& GetLTVGoal3Token() const;
  const std::string& GetAppEventsILRDToken() const;

  void Log(const std::string&) {}

 private:
  const std::string& Field(std::string AppTrackingManagerConfig::*field) const;
  engine::Routine WaitForAttribution();

  bool isInitilized = false;
  std::optional<AppTrackingManagerConfig> appTrackingManagerConfig;
  engine::Weak<AppTrackingRoutineHost> _routineObject;
};

}  // namespace Zembrio::Orvelle
