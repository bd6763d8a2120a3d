#pragma once
// The design-events destination: the game-analytics service takes a name and
// at most a value, so parameters never reach it.
#include <string>

#include "services/analytics/AnalyticsParameters.h"

namespace Zembrio::Orvelle {

class DesignAnalyticsHandler {
 public:
  void Initialize();
  void SendEvent(const std::string& name);
  void SendEvent(const std::string& name, float value);
  // Switches the service's event submission.
  void SetConsentStatus(bool consentStatus);
  // The service's custom dimensions 1-3, set to the bucket of `value`.
  void SetCustomDimension01(int value, const CustomDimension& dimension);
  void SetCustomDimension02(int value, const CustomDimension& dimension);
  void SetCustomDimension03(int value, const CustomDimension& dimension);
};

}  // namespace Zembrio::Orvelle
