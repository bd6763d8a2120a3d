/*
 * Offers the multiplied score for a rewarded ad and closes after one outcome. A press on x3 shows
 * the ad, its result comes back through OnRewardedAdWatched, and both that result and a no-thanks
 * press trigger "Close", whose end closes the popup. The two buttons share _clickEnabled, so after
 * one accepted press neither reacts again, unless no video was available.
 */
#include "screens/level_end/x3CollectPopupUIVariant.h"

#include "core/gamedata/GameDataManager.h"
#include "core/managers/GameManager.h"
#include "core/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Preferences.h"
#include "screens/overlays/FeedbackUI.h"
#include "services/ads/OV_AdUtility.h"

using Zembrio::Orvelle::AdResult;
using Zembrio::Orvelle::OV_AdUtility;

void x3CollectPopupUIVariant::Initialize(const std::any& parameters) {
  SubscribeToAnimationEvents(true);
  if (engine::Button* x3 = _x3Button.Get()) x3->onClick.AddListener(this, &x3CollectPopupUIVariant::OnX3ButtonClicked);
  if (engine::Button* noThanks = _noThanksButton.Get())
    noThanks->onClick.AddListener(this, &x3CollectPopupUIVariant::OnNoThanksButtonClicked);
  const auto* finish = FinishArrayOf(parameters);
  // Without finish data the score is 0, so a watched ad credits 0.
  _score = finish ? finish->EndGameScore : 0;
  ListenToAdResults(true);
}

void x3CollectPopupUIVariant::OnAnimEventOccured(const std::string& name) {
  if (name != "OnDisableFinished") return;
  ListenToAdResults(false);
  CloseLevelEndPopup();
}

// The ad event is static and outlives this object, so the handler has to go with it.
void x3CollectPopupUIVariant::OnDestroy() { ListenToAdResults(false); }

void x3CollectPopupUIVariant::ListenToAdResults(bool listen) {
  // Removing first keeps a single subscription however often this is called; a second one could
  // credit the reward twice.
  OV_AdUtility::OnRewardedAdWatched.Remove(this, &x3CollectPopupUIVariant::OnRewardedAdWatched);
  if (listen) OV_AdUtility::OnRewardedAdWatched.Add(this, &x3CollectPopupUIVariant::OnRewardedAdWatched);
}

void x3CollectPopupUIVariant::OnX3ButtonClicked() {
  if (!_clickEnabled) return;
  // Off before the ad is shown, so a quick second press cannot ask for another one.
  _clickEnabled = false;
  if (OV_AdUtility::HasRewardedVideo()) {
    OV_AdUtility::ShowRewardedAd(Placement, "");
    return;
  }
  ShowNoVideoToast();
  _clickEnabled = true;
}

void x3CollectPopupUIVariant::OnNoThanksButtonClicked() {
  if (!_clickEnabled) return;
  // Closing from here on: a late x3 press must not start an ad whose reward nobody would take.
  _clickEnabled = false;
  SetTrigger("Close");
}

void x3CollectPopupUIVariant::OnRewardedAdWatched(const std::string& /*unitid*/, const std::string& from,
                                                  AdResult result) {
  // Results of all placements arrive through the same event, and those of other offers are
  // ignored.
  if (from != Placement) return;
  // One result per offer.
  ListenToAdResults(false);
  if (result == AdResult::REWARD) {
    if (auto* gameData = MiniGameSystem::Managers::GameDataManager::Instance()) {
      // A score of 40 is credited as 120, and saved at once so that the reward does not depend on
      // a later save.
      gameData->OnBonusGameScored(RewardMultiplier * _score);
      engine::Preferences::Save();
    } else {
      engine::Debug::LogErrorFormat("x3CollectPopupUIVariant: no game data to credit {} with",
                                    RewardMultiplier * _score);
    }
  }
  SetTrigger("Close");
}

void x3CollectPopupUIVariant::ShowNoVideoToast() {
  MiniGameSystem::UI::UIManager* ui = MiniGameSystem::Managers::GameManager::UIManager();
  auto* toast = ui ? ui->GetOverlayUI<FeedbackUI>(MiniGameSystem::UI::OverlayTypes::FeedBackOverlay) : nullptr;
  if (!toast) {
    engine::Debug::LogWarningFormat("x3CollectPopupUIVariant: no toast overlay to say \"{}\"", NoVideoMessage);
    return;
  }
  toast->ShowFeedBackText(NoVideoMessage);
}
