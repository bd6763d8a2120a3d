/*
 * Answers consent questions by asking the SDK objects of the current world each time.
 * HandleConsent ties the parts together: it tests for consent already given, then whether the
 * dialog applies, and only then subscribes to the dismissal and shows the dialog. MayCollect
 * afterwards turns the reported outcome into a yes or no.
 */
#include "services/consent/GDPRManager.h"

#include <memory>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdk/ads/MediationSdk.h"
#include "platform/sdk/consent/ConsentDialog.h"

namespace Zembrio::Orvelle {

namespace {
engine::sdk::ConsentDialog* Dialog() {
  // Null when no world exists; the callers then answer false, show nothing or report Unknown.
  engine::World* world = engine::World::CurrentOrNull();
  return world ? &world->Get<engine::sdk::ConsentDialog>() : nullptr;
}
}  // namespace

bool GDPRManager::ShouldShowConsentDialog() const {
  engine::World* world = engine::World::CurrentOrNull();
  return world && world->Get<engine::sdk::MediationSdk>().Configuration().consentDialogState ==
                      engine::sdk::ConsentDialogState::Applies;
}

bool GDPRManager::CanCollectPersonalInfo() const {
  const auto* dialog = Dialog();
  return dialog && dialog->HasUserConsent();
}

void GDPRManager::HandleConsent(std::function<void(Consent::Status)> onComplete) {
  auto report = [onComplete = std::move(onComplete)](Consent::Status status) {
    if (onComplete) onComplete(status);
  };
  // Tested before the dialog state, so a player who has already consented is not asked again.
  if (CanCollectPersonalInfo()) {
    report(Consent::Status::Consented);
    return;
  }
  auto* dialog = Dialog();
  if (!dialog || !ShouldShowConsentDialog()) {
    report(Consent::Status::Unknown);
    return;
  }
  // Subscribed before the dialog is shown, so that a dismissal cannot come before its handler. The
  // consent is read at the dismissal, not now, since the player's choice is made in between.
  dialog->Dismissed.Add(
      [report, dialog] { report(dialog->HasUserConsent() ? Consent::Status::Consented : Consent::Status::Denied); });
  ShowConsentDialog();
}

Consent::Status GDPRManager::GetCurrentConsentStatus() const {
  engine::Debug::LogError("GDPRManager: GetCurrentConsentStatus is not supported; Unknown is answered");
  return Consent::Status::Unknown;
}

void GDPRManager::ShowConsentDialog() {
  if (auto* dialog = Dialog()) dialog->Show();
}

bool GDPRManager::MayCollect(Consent::Status outcome) const {
  // Unknown passes without asking the SDK. For other outcomes the SDK's present answer decides, so
  // a Consented reported earlier gives false if consent is no longer there.
  return outcome == Consent::Status::Unknown || CanCollectPersonalInfo();
}

}  // namespace Zembrio::Orvelle
