#pragma once
// Wraps the attribution SDK: turns the services' event records into SDK events,
// adding the player's progress as text when asked. Starting the SDK with the
// app token and reading the attribution back come with the tracking settings.
#include <map>
#include <string>

#include "services/apptracking/AppTrackingEvent.h"

namespace Zembrio::Orvelle {

class AppTrackingManager {
 public:
  // The pairs become callback parameters; any failure is caught and logged.
  void TrackEvent(const std::string& eventName, const std::map<std::string, std::string>& callbackParams,
                  bool withGameProgressTracing);
  // Hands one event to the SDK; a failure reaches the caller.
  void TrackEvent(const AppTrackingEvent& trackingEvent, bool withGameProgressTracing);
};

}  // namespace Zembrio::Orvelle
