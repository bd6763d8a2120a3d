#pragma once
// The cloud platform's analytics destination: typed parameters and the user
// properties. It follows the cloud bootstrap: events and properties reach the
// platform only once the bootstrap has reported the platform initialised; a
// failed platform drops them for good. Consent given before that is kept and
// applied when it reports.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Statics.h"
#include "platform/sdk/analytics/AnalyticsDestination.h"
#include "services/analytics/AnalyticsParameters.h"
#include "services/cloud/CloudAppManager.h"

namespace Zembrio::Orvelle {

class CloudAnalyticsHandler {
  struct StaticState {
    engine::Event<> Initialized;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // Raised each time the bootstrap's outcome is handled, whether it succeeded or not.
  static inline engine::Event<>& Initialized = statics->Initialized;

  // Subscribes to the bootstrap once, then by its status: a final status is
  // handled at once, None starts the bootstrap, Initializing waits for it.
  void Initialize();
  bool IsInitialized() const { return _initialized; }
  void Handle_InitializeFinish(CloudInitializeStatus status);

  // Switches the platform's collection, or keeps the consent until it is initialised.
  void SetConsentStatus(bool consentStatus);

  void SendEvent(const std::string& name);
  void SendEvent(const std::string& label, const AnalyticsParameters& parameters);
  // The typed parameters, then the floating "Value".
  void SendEvent(const std::string& label, const AnalyticsParameters& parameters, float value);
  // "ad_impression" and "custom_ad_impression" with the platform's six ad parameters,
  // whether initialised or not; the precision is not sent.
  void SendROASEvent(const std::string& adPlatform, const std::string& adNetwork, const std::string& adFormat,
                     const std::string& adUnitName, double publisherRevenue, const std::string& currency,
                     const std::string& precision);

  void SetUserProperty(const std::string& label, const std::string& value);
  void SetUserProperties(const std::map<std::string, std::string>& properties);
  // The largest threshold of the list not above `value`, as text.
  void SetUserProperty(const std::string& label, int value, const std::vector<int>& valueList);
  // The name of the bucket `value` falls in.
  void SetCustomDimension(const std::string& label, int value, const CustomDimension& dimension);

  // In the dictionary's order: keys beginning "m_" keep a number type (floating
  // or integer), everything else goes as text; a null value becomes the text
  // parameter "NotExpectedParameterTypeForKey" holding the key, with an error.
  static engine::sdk::AnalyticsEventParameters ToTypedParameters(const AnalyticsParameters& parameters);

 private:
  bool _initialized = false;
  bool initCalled = false;
  std::optional<bool> consentStatus;
};

}  // namespace Zembrio::Orvelle
