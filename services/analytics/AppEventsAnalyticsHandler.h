#pragma once
// The app-events destination (a social network SDK's event log): parameters
// as they are, an optional value to sum, app activation on start and resume,
// and the advertiser id collected only with consent. Its settings (app id,
// client token) ship empty and are never logged.
#include <optional>
#include <string>

#include "platform/sdk/analytics/AppEventsSdk.h"
#include "services/analytics/AnalyticsParameters.h"

namespace Zembrio::Orvelle {

using AppEventsSettings = engine::sdk::AppEventsInitOptions;

class AppEventsAnalyticsHandler {
 public:
  void SetSettings(AppEventsSettings settings) { _settings = std::move(settings); }
  const AppEventsSettings& Settings() const { return _settings; }

  // Initialises the SDK with the settings, or activates the app when it already is.
  void Initialize();
  // Switches the SDK's advertiser-id collection once it is initialised.
  void SetConsentStatus(bool consentStatus);
  void SendEvent(const std::string& name);
  void SendEvent(const std::string& label, const AnalyticsParameters& parameters,
                 std::optional<float> value = std::nullopt);
  // A resume activates the app again (or retries the initialisation); a pause does nothing.
  void OnApplicationPause(bool paused);

 private:
  void InitCallback();
  void Send(const std::string& name, std::optional<float> value,
            const engine::sdk::AnalyticsEventParameters& parameters);

  AppEventsSettings _settings;
};

}  // namespace Zembrio::Orvelle
