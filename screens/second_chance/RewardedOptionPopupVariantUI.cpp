/*
 * Runs one second-chance choice, paced by events from animation clips. Initialize connects the
 * listeners and starts the opening clip, whose end enables the buttons. Asking for the ad is
 * reported at once, while declining, by button or by countdown, first plays the closing clip and
 * is reported when that ends. _selectedOption carries the decline across that gap. Both outcomes
 * disconnect the listeners before raising their event, so nothing that arrives later can change
 * the choice.
 */
#include "screens/second_chance/RewardedOptionPopupVariantUI.h"

#include "core/config/GameConfig.h"
#include "core/managers/GameManager.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "screens/overlays/FeedbackUI.h"
#include "services/ads/OV_AdUtility.h"
#include "services/analytics/OV_AnalyticsUtility.h"

using MiniGameSystem::Managers::GameManager;

void RewardedOptionPopupVariantUI::Initialize() {
  // Listening starts before the trigger is set, so no event of the opening clip is missed.
  Listen(true);
  SetButtonsEnabled(false);
  // A 1 left from an earlier run would make OnNoThanksClicked ignore both the button and the
  // countdown.
  _selectedOption = 0;
  if (engine::Animator* animator = _animator.Get())
    animator->SetTrigger(MiniGameSystem::GameData::GameConfig::UseDelayForFail() ? "WithDelay" : "WithoutDelay");
  else
    engine::Debug::LogErrorFormat("{}: the second-chance content has no animator; it never arms its buttons",
                                  gameObject().name());
}

// The names come from the clips and must match exactly; one that is not listed here is ignored.
void RewardedOptionPopupVariantUI::OnAnimEventOccured(const std::string& name) {
  if (name == "OnEnableFinished") {
    SetButtonsEnabled(true);
  } else if (name == "CountdownEnded") {
    OnNoThanksClicked();
  } else if (name == "OnDisableFinished") {
    // Disconnected before the event is raised, because its handlers may close the popup that owns
    // this content.
    Listen(false);
    // Only OnNoThanksClicked sets 1, so a closing clip that ends without a decline is logged and
    // reports no choice.
    if (_selectedOption == 1)
      NoThanksButtonClicked.Raise();
    else
      engine::Debug::LogError(NoChoiceError);
  }
}

void RewardedOptionPopupVariantUI::OnRetryButtonClicked() {
  engine::Button* retry = _retryButton.Get();
  // A click can still arrive after the button was switched off, for instance in the same frame as
  // a decline.
  if (!retry || !retry->enabled()) return;
  // Checked before anything is switched off, so the player can press again later or still decline.
  if (!Zembrio::Orvelle::OV_AdUtility::HasRewardedVideo()) {
    // The countdown keeps running; its end still declines.
    ShowNoVideoToast();
    return;
  }
  // Switched off before the event goes out, so a second press cannot ask for another ad.
  SetButtonsEnabled(false);
  SendRewButtonEvent();
  // From here the countdown must not cut the ad short.
  Listen(false);
  RetryButtonClicked.Raise();
}

// Called by the button and by CountdownEnded alike, so both send the same analytics event.
void RewardedOptionPopupVariantUI::OnNoThanksClicked() {
  // A press and the countdown's end can land in one frame; the choice is made once.
  if (_selectedOption == 1) return;
  SetButtonsEnabled(false);
  SendNoThanksButtonEvent();
  _selectedOption = 1;
  // The decline is not raised here. The closing clip's OnDisableFinished does that, once the
  // content has finished closing.
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Close");
}

// The click handlers call these two virtual methods, so a subclass can change what is sent without
// touching the choice itself.
void RewardedOptionPopupVariantUI::SendRewButtonEvent() { SendChoiceEvent("UI_Button_SecondChance"); }

void RewardedOptionPopupVariantUI::SendNoThanksButtonEvent() { SendChoiceEvent("UI_Button_SecondC_NoThanks"); }

void RewardedOptionPopupVariantUI::SendChoiceEvent(const std::string& eventName) {
  // Without a mini-game host the event is still sent, with a duration of 0.
  float levelDuration = 0.0f;
  if (auto* host = GameManager::MiniGameSystemManager()) levelDuration = host->GetGameplayTime(true, false);
  Zembrio::Orvelle::OV_AnalyticsUtility::SendEventWithParameters(eventName, {{"m_LevelDuration", levelDuration}}, true);
}

void RewardedOptionPopupVariantUI::SetShown(engine::GameObject* main, engine::GameObject* parent, bool shown) {
  if (main) main->SetActive(shown);
  if (parent) parent->SetActive(shown);
}

engine::GameObject* RewardedOptionPopupVariantUI::HolderObject() const {
  engine::Transform* parent = gameObject().transform().parent();
  // An object at the root has no holder; SetShown skips a null object, so the result can be passed
  // straight on.
  return parent ? &parent->gameObject() : nullptr;
}

void RewardedOptionPopupVariantUI::SetButtonsEnabled(bool enabled) {
  if (engine::Button* retry = _retryButton.Get()) retry->SetEnabled(enabled);
  if (engine::Button* noThanks = _noThanksButton.Get()) noThanks->SetEnabled(enabled);
}

// Connects or disconnects both buttons and the clip events as one set. Each missing part is
// skipped, so a button still works when the detector is absent.
void RewardedOptionPopupVariantUI::Listen(bool listen) {
  // Removing first keeps one listener each, whatever the number of openings.
  engine::Button* retry = _retryButton.Get();
  engine::Button* noThanks = _noThanksButton.Get();
  auto* detector = _animEventTriggerDetector.Get();
  if (retry) retry->onClick.RemoveListener(this, &RewardedOptionPopupVariantUI::OnRetryButtonClicked);
  if (noThanks) noThanks->onClick.RemoveListener(this, &RewardedOptionPopupVariantUI::OnNoThanksClicked);
  if (detector) detector->AnimEventOccured.Remove(this, &RewardedOptionPopupVariantUI::OnAnimEventOccured);
  if (!listen) return;
  if (retry) retry->onClick.AddListener(this, &RewardedOptionPopupVariantUI::OnRetryButtonClicked);
  if (noThanks) noThanks->onClick.AddListener(this, &RewardedOptionPopupVariantUI::OnNoThanksClicked);
  if (detector)
    detector->AnimEventOccured.Add(this, &RewardedOptionPopupVariantUI::OnAnimEventOccured);
  else
    engine::Debug::LogErrorFormat("{}: no animation-event relay; only a press can decide", gameObject().name());
}

// Only informs the player: the choice stays open whether or not the toast can be shown.
void RewardedOptionPopupVariantUI::ShowNoVideoToast() {
  MiniGameSystem::UI::UIManager* ui = GameManager::UIManager();
  auto* toast = ui ? ui->GetOverlayUI<FeedbackUI>(MiniGameSystem::UI::OverlayTypes::FeedBackOverlay) : nullptr;
  if (!toast) {
    engine::Debug::LogWarningFormat("RewardedOptionPopupVariantUI: no toast overlay to say \"{}\"", NoVideoMessage);
    return;
  }
  toast->ShowFeedBackText(NoVideoMessage);
}
