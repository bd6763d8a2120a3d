#pragma once
// What the services reach of the consent manager.
#include <functional>

#include "services/consent/Consent.h"

namespace Zembrio::Orvelle {

class IGDPRManager {
 public:
  virtual ~IGDPRManager() = default;
  virtual bool ShouldShowConsentDialog() const = 0;
  virtual bool CanCollectPersonalInfo() const = 0;
  virtual void HandleConsent(std::function<void(Consent::Status)> onComplete) = 0;
  virtual Consent::Status GetCurrentConsentStatus() const = 0;
};

}  // namespace Zembrio::Orvelle
