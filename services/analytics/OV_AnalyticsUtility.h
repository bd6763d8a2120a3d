#pragma once
// The game's way to send analytics: an event name, optional parameters and,
// when asked, the player's progress (level index and tag, the control last
// touched, the previous ad opportunity). Never fails towards the caller: a
// failure is logged.
#include <map>
#include <span>
#include <string>

#include "services/analytics/AnalyticPlatform.h"
#include "services/analytics/AnalyticsParameters.h"

namespace Zembrio::Orvelle {

class OV_AnalyticsUtility {
 public:
  // With tracing the progress parameters are the event's parameters (all three
  // destinations); without, the name alone goes to all three.
  static void SendEvent(const std::string& eventName, bool withGameProgressTracing);
  static void SendEvent(const std::string& eventName, bool withGameProgressTracing,
                        std::span<const AnalyticPlatform> toPlatforms);
  static void SendEventWithValue(const std::string& eventName, float value);
  // With tracing the progress parameters are added where the caller has not set
  // the key. The caller's dictionary is a copy: it is not changed by the send.
  static void SendEventWithParameters(const std::string& eventName, AnalyticsParameters parameters,
                                      bool withGameProgressTracing);
  static void SendEventWithParameters(const std::string& eventName, AnalyticsParameters parameters,
                                      bool withGameProgressTracing, std::span<const AnalyticPlatform> platforms);
  // Cloud destination only.
  static void SetUserProperties(const std::map<std::string, std::string>& properties);
  static void SetUserProperty(const std::string& property, const std::string& value);
};

}  // namespace Zembrio::Orvelle
