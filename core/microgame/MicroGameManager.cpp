/*
 * Runs the life of one micro game laid over a mini-game: a single activation, the shared reward,
 * purchase and refusal buttons, and a single deactivation that reports whether the player got the
 * reward. Activation saves the time scale, shows the object and connects the buttons and ad
 * results; deactivation undoes this and raises Finished last. The button handlers run their hooks
 * and then, unless the micro game stays open, close through HandleMicroGameClosing. The flags
 * _activated, _deactivated and _isClosing keep overlapping exits from finishing twice.
 */
#include "core/microgame/MicroGameManager.h"

#include "core/feedback/VibrationManager.h"
#include "core/gamedata/GameDataManager.h"
#include "core/harness/MicroGameHarness.h"
#include "core/managers/GameManager.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGameScreens.h"
#include "core/ui/GamePanelUI.h"
#include "core/ui/ISaltScripts.h"
#include "core/ui/UIManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "services/ads/OV_AdUtility.h"
#include "services/analytics/OV_AnalyticsUtility.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using Zembrio::Orvelle::AdResult;
using Zembrio::Orvelle::OV_AdUtility;

namespace {

UI::Panels::GamePanelUI* GamePanel() {
  UI::UIManager* ui = Managers::GameManager::UIManager();
  return ui ? ui->GetPanelUI<UI::Panels::GamePanelUI>(UI::PanelTypes::GamePanel) : nullptr;
}

// A micro game played alone (`--play <MicroGameName>`) is activated as the host would.
[[maybe_unused]] const bool harnessActivationRegistered = [] {
  Harness::MicroGameHarness::SetActivation(
      [](engine::GameObject& object, MiniGameManager* miniGame, std::function<void(bool)> onClosed) {
        auto* micro = object.GetComponentInChildren<MicroGameManager>(true);
        if (!micro) return false;
        // Subscribed before activation, so a micro game that closes while being activated is still
        // reported.
        micro->Finished.Add(micro, [onClosed = std::move(onClosed)](MicroGameManager&, bool rewardedWatched) {
          onClosed(rewardedWatched);
        });
        micro->ActivateMicroGame(miniGame);
        return true;
      });
  Harness::MicroGameHarness::SetClosing([](engine::GameObject& object) {
    if (auto* micro = object.GetComponentInChildren<MicroGameManager>(true)) micro->ForceMicroGameClosing(false);
  });
  return true;
}();

}  // namespace

MicroGameManager::~MicroGameManager() = default;

MiniGameManager* MicroGameManager::MiniGame() const { return _miniGameManager.Get(); }

// Joins the two type names without a separator; without a mini-game only the micro game's name
// remains. The ad callback compares against this text, so it must come out the same when the ad is
// requested and when its result arrives.
std::string MicroGameManager::PlacementName() const {
  std::string name;
  if (const MiniGameManager* game = MiniGame()) name = GameData::ToString(game->GameType());
  name += GameData::ToString(_microGameType);
  return name;
}

engine::GameObject& MicroGameManager::RootObject() {
  // A class that also implements ISaltScripts may have its root above this object; without such a
  // parent its own object serves.
  if (const auto* salt = dynamic_cast<const UI::ISaltScripts*>(this))
    if (engine::GameObject* parent = salt->ParentObject()) return *parent;
  return gameObject();
}

void MicroGameManager::Show() {
  if (auto* salt = dynamic_cast<UI::ISaltScripts*>(this))
    salt->Enable();
  else
    gameObject().SetActive(true);
}

// ---- activation ----

void MicroGameManager::ActivateMicroGame(MiniGameManager* miniGameManager) {
  // A second activation would overwrite the saved time scale with the one set here and subscribe
  // to the events again.
  if (_activated) {
    engine::Debug::LogWarningFormat("{}: activated once already; the second activation is ignored",
                                    GameData::ToString(_microGameType));
    return;
  }
  _activated = true;
  _miniGameManager = miniGameManager;
  _prize = miniGameManager ? miniGameManager->ObjectPrizeForRewardedObjectPopupWithMoney : 0;

  // Read before the change below, since deactivation restores this value.
  _timeScaleFromBefore = engine::Time::timeScale();
  engine::Time::SetTimeScale(_timeScale);

  // Runs before this method shows the object, with the prize and the time scale already set.
  OnJustBeforeMicroGameActivated();
  BeforeActivatedFinished.Raise();
  if (!Is2DGame) Managers::MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*this);
  Show();

  ConnectButtons(true);
  SetButtonsActive();
  OV_AdUtility::OnRewardedAdWatched.Add(this, &MicroGameManager::OnRewardedAdWatched);
  // Lets OnDestroy undo the subscription when no deactivation came first.
  _adSubscribed = true;
  if (_hideGamePanel)
    if (UI::Panels::GamePanelUI* panel = GamePanel()) panel->CloseHideableObjects(_showMoneyInPanel);

  OnJustAfterMicroGameActivated();
  AfterActivatedFinished.Raise();
  Started.Raise(*this);
}

void MicroGameManager::DeActivateMicroGame(bool rewardedWatched) {
  // Several exits can end in deactivation (an animation's end, a forced close); only the first counts.
  if (!_activated || _deactivated) return;
  // Set before the hooks, so a hook or listener that deactivates again returns at once; _isClosing
  // likewise stops a later ForceMicroGameClosing.
  _deactivated = true;
  _isClosing = true;

  OnJustBeforeMicroGameDeActivated();
  BeforeDeactivatedFinished.Raise();
  Zembrio::Orvelle::OV_AnalyticsUtility::SendEventWithParameters(
      LevelCompleteEvent, {{"ScreenName", std::string(GameData::ToString(_microGameType))}}, true);
  gameObject().SetActive(false);
  if (_microGameType == GameData::MicroGameTypes::LevelUpSystem) Managers::GameManager::SetLevelUpSystemOnScreen(false);
  // Restored before Finished is raised, so its listeners already run at the earlier time scale.
  engine::Time::SetTimeScale(_timeScaleFromBefore);

  ConnectButtons(false);
  SetButtonsDeactive();
  OV_AdUtility::OnRewardedAdWatched.Remove(this, &MicroGameManager::OnRewardedAdWatched);
  _adSubscribed = false;
  if (UI::Panels::GamePanelUI* panel = GamePanel()) panel->OpenHideableObjects();

  OnJustAfterMicroGameDeActivated();
  AfterDeactivatedFinished.Raise();
  Finished.Raise(*this, rewardedWatched);
}

void MicroGameManager::OnDestroy() {
  if (_adSubscribed) OV_AdUtility::OnRewardedAdWatched.Remove(this, &MicroGameManager::OnRewardedAdWatched);
}

// ---- closing ----

void MicroGameManager::HandleMicroGameClosing(bool rewardedWatched) {
  // Marked before the handler runs, so a forced close that arrives while it is closing does
  // nothing.
  _isClosing = true;
  OnHandleMicroGameClosing(rewardedWatched);
}

void MicroGameManager::OnHandleMicroGameClosing(bool rewardedWatched) { DeActivateMicroGame(rewardedWatched); }

void MicroGameManager::ForceMicroGameClosing(bool rewardedWatched) {
  if (_isClosing) return;
  _isClosing = true;
  DeActivateMicroGame(rewardedWatched);
}

void MicroGameManager::CloseAfterButton(bool rewardedWatched, bool staysOpen) {
  // Staying open leaves the buttons as they are; otherwise they go off before closing begins, so
  // another press cannot start a second exit.
  if (staysOpen) return;
  SetButtonsDeactive();
  HandleMicroGameClosing(rewardedWatched);
}

// ---- the shared buttons ----

void MicroGameManager::ConnectButtons(bool connect) {
  auto link = [this, connect](const engine::Weak<engine::Button>& button, void (MicroGameManager::*handler)()) {
    engine::Button* b = button.Get();
    // An unset button is skipped, so a micro game need not have all three.
    if (!b) return;
    if (connect)
      b->onClick.AddListener(this, handler);
    else
      b->onClick.RemoveListener(this, handler);
  };
  link(_rewardedButton, &MicroGameManager::OnRewardedPressed);
  link(_buyMoneyButton, &MicroGameManager::OnBuyMoneyPressed);
  link(_noThanksButton, &MicroGameManager::OnNoThanksClicked);
}

void MicroGameManager::SetButtonsActive() {
  for (const auto* button : {&_rewardedButton, &_buyMoneyButton, &_noThanksButton})
    if (engine::Button* b = button->Get()) b->SetEnabled(true);
}

void MicroGameManager::SetButtonsDeactive() {
  for (const auto* button : {&_rewardedButton, &_buyMoneyButton, &_noThanksButton})
    if (engine::Button* b = button->Get()) b->SetEnabled(false);
}

void MicroGameManager::OnRewardedPressed() {
  // Off until the ad result arrives, so a second press cannot request another ad.
  SetButtonsDeactive();
  HandleRewardedButtonEvent();
  if (!OV_AdUtility::HasRewardedVideo()) {
    MiniGameScreens::ShowToast(NoVideoMessage);
    SetButtonsActive();
    return;
  }
  // The flow continues in OnRewardedAdWatched, which recognises the ad by this placement name.
  OV_AdUtility::ShowRewardedAd(PlacementName(), "");
}

void MicroGameManager::OnRewardedAdWatched(const std::string& /*unitId*/, const std::string& from, AdResult result) {
  if (from != PlacementName()) return;
  // Enabled whatever the result, so an ad that ends without a reward leaves the player free to try
  // again; a reward goes on to the closing step.
  SetButtonsActive();
  if (result != AdResult::REWARD) return;
  DoOnRewardedAdWatched();
  CloseAfterButton(true, StaysOpenAfterReward());
}

void MicroGameManager::OnBuyMoneyPressed() {
  HandleMoneyButtonEvent();
  // Without enough money it ends here: nothing is spent, no ad is shown and the buttons stay
  // enabled, though the button hook has already run.
  if (!Managers::GameDataManager::DoesPlayerHaveXPrimaryMoney(_prize)) return;
  OV_AdUtility::ShowInterstitialAd("");
  Managers::VibrationManager::Vibrate(Managers::VibrationManager::HapticTypes::SoftImpact);
  if (Managers::GameDataManager* data = Managers::GameDataManager::Instance()) data->OnSpendMoney(_prize);
  DoOnBoughtWithMoney();
  // Passes true although no rewarded ad was watched: Finished reports a purchase like an earned
  // reward.
  CloseAfterButton(true, StaysOpenAfterPurchase());
}

void MicroGameManager::OnNoThanksClicked() {
  HandleNoThanksButtonEvent();
  DoOnNoThanksClicked();
  // Passes false, so Finished reports an end without a reward.
  CloseAfterButton(false, StaysOpenAfterNoThanks());
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
