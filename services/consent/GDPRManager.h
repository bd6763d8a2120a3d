#pragma once
// Reads the player's consent from the ad-mediation SDK, shows its consent
// dialog where the SDK says it applies, and reports the outcome. It keeps no
// state: every answer is the SDK's at the moment of the call.
#include <functional>

#include "services/consent/IGDPRManager.h"

namespace Zembrio::Orvelle {

class GDPRManager final : public IGDPRManager {
 public:
  // The SDK's consent-dialog state says the dialog applies to this player.
  bool ShouldShowConsentDialog() const override;
  // The player has consented (earlier, or in the dialog).
  bool CanCollectPersonalInfo() const override;
  // Consented at once when the player has consented; otherwise, where the
  // dialog applies, shows it and reports Consented or Denied at each later
  // dismissal (the handler stays); otherwise Unknown at once.
  void HandleConsent(std::function<void(Consent::Status)> onComplete) override;
  // Not supported: logs an error and answers Unknown.
  Consent::Status GetCurrentConsentStatus() const override;

  void ShowConsentDialog();

  // Whether an outcome lets the services collect: a player outside the
  // dialog's region (Unknown) counts as consenting.
  bool MayCollect(Consent::Status outcome) const;
};

}  // namespace Zembrio::Orvelle
