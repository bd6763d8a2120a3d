#include "services/apptracking/AppTrackingManager.h"

#include <array>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/utilities/Utilities.h"

namespace Zembrio::Orvelle {

void AppTrackingManager::TrackEvent(const std::string& eventName,
                                    const std::map<std::string, std::string>& callbackParams,
                                    bool withGameProgressTracing) {
  try {
    AppTrackingEvent trackingEvent(eventName);
    for (const auto& [key, value] : callbackParams) trackingEvent.addCallbackParameter(key, value);
    TrackEvent(trackingEvent, withGameProgressTracing);
  } catch (...) {
    // The token stays out of the log: it is configuration of the build.
    engine::Debug::LogError(
        CaughtExceptionText("Exception in AppTrackingManager.TrackEvent -> ", "AppTrackingManager.TrackEvent"));
  }
}

void AppTrackingManager::TrackEvent(const AppTrackingEvent& trackingEvent, bool withGameProgressTracing) {
  engine::sdk::AttributionEvent event;
  event.token = trackingEvent.EventToken();
  if (withGameProgressTracing) {
    const auto progress = AnalyticBindings::InGameAnalyticsProvider::GetGameProgressTracingParameters();
    static constexpr std::array<std::string_view, 4> Keys{"LevelIndex", "LevelTag", "TriggerAction",
                                                          "PrevOppLevelIndex"};
    for (std::string_view key : Keys)
      if (auto it = progress.find(key); it != progress.end())
        event.callbackParameters.emplace_back(std::string(key), ToText(it->second));
  }
  const auto& list = trackingEvent.CallbackList();
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) event.callbackParameters.emplace_back(list[i], list[i + 1]);
  engine::sdk::AttributionSdk::Current().TrackEvent(std::move(event));
}

}  // namespace Zembrio::Orvelle
