/*
 * Handles a two-button prompt whose closing is led by its animation. A press clears _enabled and
 * sets the "Close" trigger, the relay reports "Finished", and that event closes the overlay.
 * Listen hooks up the buttons and the relay before opening and unhooks them before closing.
 */
#include "screens/overlays/AndroidRateUs.h"

#include "core/managers/GameManager.h"
#include "core/ui/UIManager.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Preferences.h"
#include "services/Orvelle.h"

void AndroidRateUs::OnBeforeOpen(const std::any& /*parameters*/) { Listen(true); }

void AndroidRateUs::OnAfterOpen(const std::any& /*parameters*/) {
  _enabled = true;
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Open");
}

void AndroidRateUs::OnBeforeClose() { Listen(false); }

// Removed first, so an overlay opened again never reacts twice.
void AndroidRateUs::Listen(bool listen) {
  engine::Button* noThanks = _noThanksButton.Get();
  engine::Button* rate = _rateButton.Get();
  auto* relay = _animEventTriggerDetector.Get();
  if (noThanks) noThanks->onClick.RemoveListener(this, &AndroidRateUs::OnNoThanksClicked);
  if (rate) rate->onClick.RemoveListener(this, &AndroidRateUs::OnRateUsClicked);
  if (relay) relay->AnimEventOccured.Remove(this, &AndroidRateUs::AnimEventTriggerDetectorOnAnimEventOccured);
  if (!listen) return;
  if (noThanks) noThanks->onClick.AddListener(this, &AndroidRateUs::OnNoThanksClicked);
  if (rate) rate->onClick.AddListener(this, &AndroidRateUs::OnRateUsClicked);
  if (relay) relay->AnimEventOccured.Add(this, &AndroidRateUs::AnimEventTriggerDetectorOnAnimEventOccured);
}

void AndroidRateUs::OnRateUsClicked() {
  if (!_enabled) return;
  // Cleared before anything else, so a second press during the closing animation neither rates
  // again nor restarts it.
  _enabled = false;
  Zembrio::Orvelle::Orvelle::RatingSystem.Rate();
  // Recorded on the press itself; whether the player left a rating is not known here.
  engine::Preferences::SetInt(RatedKey, 1);
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Close");
}

void AndroidRateUs::OnNoThanksClicked() {
  if (!_enabled) return;
  _enabled = false;
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Close");
}

void AndroidRateUs::AnimEventTriggerDetectorOnAnimEventOccured(const std::string& name) {
  // The relay can pass on other names; the overlay closes on this one alone, which the closing
  // clip sends.
  if (name != "Finished") return;
  if (MiniGameSystem::UI::UIManager* ui = MiniGameSystem::Managers::GameManager::UIManager()) {
    ui->CloseOverlay(_type);
    return;
  }
  // Outside the main scene there is no UI manager: the overlay closes itself.
  Close();
}
