#pragma once
// The game's way to send analytics: an event name, optional parameters and,
// when asked, the player's progress (level index and tag, previous ad
// opportunity). Never fails towards the caller: a failure is logged.
#include <string>

#include "services/analytics/AnalyticsParameters.h"

namespace Zembrio::Orvelle {

class OV_AnalyticsUtility {
 public:
  // With tracing the progress parameters are the event's parameters; without, it has none.
  static void SendEvent(const std::string& eventName, bool withGameProgressTracing);
  // With tracing the progress parameters are added where the caller has not set the key.
  static void SendEventWithParameters(const std::string& eventName, AnalyticsParameters parameters,
                                      bool withGameProgressTracing);
};

}  // namespace Zembrio::Orvelle
