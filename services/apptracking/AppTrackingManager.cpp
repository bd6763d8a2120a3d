/*
 * Starts the attribution SDK on an object that survives scene loads and passes events, consent and
 * ad revenue to it. Initialize stores the config, starts the SDK, then starts a routine that polls
 * each frame until an attribution is there, copies it into the user properties and marks the
 * manager initialized. Later changes arrive through the SDK's callback and update the same
 * properties. Events take one path: the name and consent methods build an AppTrackingEvent, and
 * the overload taking that record translates it for the SDK. The token getters read the stored
 * config.
 */
#include "services/apptracking/AppTrackingManager.h"

#include <array>
#include <cmath>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "services/Orvelle.h"
#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/userproperties/UserProperties.h"
#include "services/utilities/Utilities.h"

namespace Zembrio::Orvelle {

namespace {

using engine::sdk::AttributionSdk;

// Finds the runner by name and reuses it only if it already carries the host component; otherwise
// a new object is made. Under the facade's object it shares that parent's lifetime.
AppTrackingRoutineHost& RoutineRunner() {
  engine::World& world = engine::World::Current();
  if (engine::GameObject* existing = world.Find(AppTrackingManager::RoutineRunnerName))
    if (auto* host = existing->GetComponent<AppTrackingRoutineHost>()) return *host;
  engine::GameObject* facade = world.Find(AppTrackingManager::FacadeObjectName);
  engine::GameObject& runner =
      world.CreateObject(AppTrackingManager::RoutineRunnerName, facade ? &facade->transform() : nullptr);
  // Without the facade's object it must still outlive scene loads on its own.
  if (!facade) world.DontDestroyOnLoad(runner);
  return runner.AddComponent<AppTrackingRoutineHost>();
}

}  // namespace

void AppTrackingManager::Initialize(const AppTrackingManagerConfig& config) {
  // The stored config counts as well as the flag, because the flag is set only once the
  // attribution arrives. A second call during that wait would otherwise start the SDK and the
  // routine again.
  if (isInitilized || appTrackingManagerConfig) return;
  appTrackingManagerConfig = config;

  engine::World& world = engine::World::Current();
  engine::GameObject& sdkObject = world.CreateObject(SdkObjectName);
  // The receiver sits on this object, so it has to outlive the scene that was loaded at start.
  world.DontDestroyOnLoad(sdkObject);
  auto& receiver = sdkObject.AddComponent<engine::sdk::AttributionSdkBehaviour>();

  engine::sdk::AttributionConfig sdkConfig;
  sdkConfig.appToken = config.appToken;
  sdkConfig.environment = engine::sdk::AttributionEnvironment::Production;
  sdkConfig.logLevel = engine::sdk::AttributionLogLevel::Suppress;
  // Captures the manager itself, so the manager must live as long as the SDK can call back.
  sdkConfig.attributionChanged = [this](const engine::sdk::Attribution& attribution) {
    OnAttributionChanged(attribution);
  };
  AttributionSdk::Current().Start(std::move(sdkConfig), &receiver);

  AppTrackingRoutineHost& host = RoutineRunner();
  _routineObject = host;
  host.StartCoroutine(WaitForAttribution());
}

// Looks before it waits, so an attribution that is already known costs no extra frame. There is no
// time limit: without an attribution the routine keeps polling and the manager stays
// uninitialized.
engine::Routine AppTrackingManager::WaitForAttribution() {
  while (true) {
    if (const auto& attribution = AttributionSdk::Current().CurrentAttribution()) {
      // A copy: setting the properties may run code that scripts a new one.
      const engine::sdk::Attribution current = *attribution;
      UserProperties::SetOV_Tracker(current.trackerToken);
      UserProperties::SetOV_TrackerName(current.trackerName);
      UserProperties::SetOV_UID(current.adid);
      // Set after the three properties, so whoever sees the manager initialized also finds the
      // properties filled.
      isInitilized = true;
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

// Leaves the initialized flag alone; only the waiting routine sets it.
void AppTrackingManager::OnAttributionChanged(const engine::sdk::Attribution& attribution) {
  UserProperties::SetOV_Tracker(attribution.trackerToken);
  UserProperties::SetOV_TrackerName(attribution.trackerName);
  UserProperties::SetOV_UID(attribution.adid);
}

void AppTrackingManager::TrackUCS(bool status) {
  if (!appTrackingManagerConfig || appTrackingManagerConfig->ucsId.empty()) return;
  // The overload used here lets SDK failures through, so they are caught at this level.
  try {
    AppTrackingEvent trackingEvent(appTrackingManagerConfig->ucsId);
    trackingEvent.addCallbackParameter("ok", status ? "1" : "0");
    TrackEvent(trackingEvent, false);
  } catch (...) {
    engine::Debug::LogError(
        CaughtExceptionText("Exception in AppTrackingManager.TrackUCS -> ", "AppTrackingManager.TrackUCS"));
  }
}

void AppTrackingManager::TrackEvent(const std::string& eventName,
                                    const std::map<std::string, std::string>& callbackParams,
                                    bool withGameProgressTracing) {
  try {
    AppTrackingEvent trackingEvent(eventName);
    // A map iterates in key order, so the parameters are added sorted by key, not in the order the
    // caller inserted them.
    for (const auto& [key, value] : callbackParams) trackingEvent.addCallbackParameter(key, value);
    TrackEvent(trackingEvent, withGameProgressTracing);
  } catch (...) {
    // The token stays out of the log: it is configuration of the build.
    engine::Debug::LogError(
        CaughtExceptionText("Exception in AppTrackingManager.TrackEvent -> ", "AppTrackingManager.TrackEvent"));
  }
}

// Adds progress first and the event's own callback pairs after it. A key present in both is
// therefore handed to the SDK twice, the event's own value last.
void AppTrackingManager::TrackEvent(const AppTrackingEvent& trackingEvent, bool withGameProgressTracing) {
  engine::sdk::AttributionEvent event;
  event.token = trackingEvent.EventToken();
  if (withGameProgressTracing) {
    const auto progress = AnalyticBindings::InGameAnalyticsProvider::GetGameProgressTracingParameters();
    static constexpr std::array<std::string_view, 4> Keys{"LevelIndex", "LevelTag", "TriggerAction",
                                                          "PrevOppLevelIndex"};
    // Keys are sent in this fixed order and absent ones are skipped. With no level session and
    // nothing touched or shown yet, "LevelIndex" and "LevelTag" are missing while
    // "PrevOppLevelIndex" goes out as "-1".
    for (std::string_view key : Keys)
      if (auto it = progress.find(key); it != progress.end())
        event.AddCallbackParameter(std::string(key), ToText(it->second));
  }
  // Needs both parts: an amount of 0.5 with an empty currency sends the event without revenue.
  if (!trackingEvent.Currency().empty() && trackingEvent.Revenue())
    event.SetRevenue(*trackingEvent.Revenue(), trackingEvent.Currency());
  const auto& callbacks = trackingEvent.CallbackList();
  // Four entries give i = 0 and 2, two pairs. Writing i + 1 < size, not i < size - 1, keeps an
  // empty list from wrapping the unsigned size around.
  for (std::size_t i = 0; i + 1 < callbacks.size(); i += 2) event.AddCallbackParameter(callbacks[i], callbacks[i + 1]);
  const auto& partners = trackingEvent.PartnerList();
  for (std::size_t i = 0; i + 1 < partners.size(); i += 2) event.AddPartnerParameter(partners[i], partners[i + 1]);
  if (!trackingEvent.TransactionId().empty()) event.transactionId = trackingEvent.TransactionId();
  if (!trackingEvent.CallbackId().empty()) event.callbackId = trackingEvent.CallbackId();
  AttributionSdk::Current().TrackEvent(std::move(event));
}

void AppTrackingManager::TrackRevenue(const AppTrackingAdInfo* adInfo) {
  if (!adInfo) {
    AnalyticsParameters none;
    Orvelle::AnalyticManager.SendEvent("AdInfo is NULL!", none);
    return;
  }
  // Has to be tested apart from the sign check below: NaN < 0 is false, so NaN would pass that
  // one. Infinity is stopped here too. A revenue of exactly 0 passes both and is reported.
  if (!std::isfinite(adInfo->Revenue)) {
    engine::Debug::LogWarning("AppTrackingManager.TrackRevenue: the ad's revenue is not a number; nothing reported");
    return;
  }
  // Undisclosed revenue (-1) is no negative income: the impression earns no report.
  if (adInfo->Revenue < 0) return;
  engine::sdk::AdRevenueReport report;
  report.source = AdRevenueSource;
  report.revenue = adInfo->Revenue;
  report.currency = "USD";
  report.network = adInfo->NetworkName;
  report.adUnit = adInfo->AdUnitIdentifier;
  report.placement = adInfo->Placement;
  AttributionSdk::Current().TrackAdRevenue(std::move(report));
}

// The pointer to member picks the token, so the getters share one check for a missing config. The
// empty string is static because a reference to it is returned and must stay valid after the call.
const std::string& AppTrackingManager::Field(std::string AppTrackingManagerConfig::*field) const {
  static const std::string none;
  return appTrackingManagerConfig ? (*appTrackingManagerConfig).*field : none;
}

const std::string& AppTrackingManager::GetInterstitialEventId() const {
  return Field(&AppTrackingManagerConfig::interstitialEventId);
}
const std::string& AppTrackingManager::GetRewardedEventId() const {
  return Field(&AppTrackingManagerConfig::rewardedEventId);
}
const std::string& AppTrackingManager::GetInterstitialOpportunityEventId() const {
  return Field(&AppTrackingManagerConfig::interstitialOppEventId);
}
const std::string& AppTrackingManager::GetRewardedOpportunityEventId() const {
  return Field(&AppTrackingManagerConfig::rewardedOppEventId);
}
const std::string& AppTrackingManager::GetLTVGoal1Token() const {
  return Field(&AppTrackingManagerConfig::ltvGoal1Token);
}
const std::string& AppTrackingManager::GetLTVGoal2Token() const {
  return Field(&AppTrackingManagerConfig::ltvGoal2Token);
}
const std::string& AppTrackingManager::GetLTVGoal3Token() const {
  return Field(&AppTrackingManagerConfig::ltvGoal3Token);
}
const std::string& AppTrackingManager::GetAppEventsILRDToken() const {
  return Field(&AppTrackingManagerConfig::appEventsILRDToken);
}

}  // namespace Zembrio::Orvelle
