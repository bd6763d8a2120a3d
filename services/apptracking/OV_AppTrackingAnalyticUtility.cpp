#include "services/apptracking/OV_AppTrackingAnalyticUtility.h"

#include "platform/engine/Log.h"
#include "services/Orvelle.h"
#include "services/utilities/Utilities.h"

namespace Zembrio::Orvelle {

void OV_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent(
    const std::string& eventToken, bool withGameProgressTracing,
    const std::vector<std::pair<std::string, std::string>>& parameters) {
  if (eventToken.empty()) {
    engine::Debug::LogError("Send App Tracking Analytic error \"EVENT TOKEN IS EMPTY\" - while sending ");
    return;
  }
  try {
    AppTrackingEvent trackingEvent(eventToken);
    for (const auto& [key, value] : parameters) trackingEvent.addCallbackParameter(key, value);
    Orvelle::AppTrackingManager.TrackEvent(trackingEvent, withGameProgressTracing);
  } catch (...) {
    // The token stays out of the log: it is configuration of the build.
    engine::Debug::LogError(CaughtExceptionText("Send App Tracking Analytic exception - while sending an event: ",
                                                "OV_AppTrackingAnalyticUtility.SendAppTrackingAnalyticEvent"));
  }
}

}  // namespace Zembrio::Orvelle
