/*
 * Paints the tools from the stored status of the mini-game's items and turns button presses into a
 * new selected item. A press on a locked tool goes to the shared purchase or ad flow, which comes
 * back through the DoOn methods; a press on an owned tool selects it at once, and both paths end
 * in Select. Closing starts the exit animation, and its "Closed" event deactivates the panel,
 * which then drops its subscriptions.
 */
#include "screens/micro_games/toolset/ToolsetMicroGame.h"

#include "core/gamedata/GameDataManager.h"
#include "core/managers/LevelManager.h"
#include "core/minigame/MiniGameManager.h"
#include "screens/micro_games/RewardedItems.h"
#include "services/analytics/OV_AnalyticsUtility.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::Toolset {

using GameData::ItemStatus;
using Managers::GameDataManager;
using Managers::LevelManager;
using Zembrio::Orvelle::OV_AnalyticsUtility;

namespace {
// Factor on the animator's current speed: at speed 1 a forced close plays the exit at 3, in a
// third of the time.
constexpr float ForceCloseSpeedUp = 3.0f;
}  // namespace

// ---- tool views ----

void ToolsetMicroGame::SetShown(const engine::Weak<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// The index is not checked here; callers must first turn away values outside 0 to 2, as the three
// state setters do.
void ToolsetMicroGame::SetFrame(int index, engine::Color color) {
  if (engine::Image* frame = _selectedFrameRenderers[static_cast<std::size_t>(index)].Get()) frame->color = color;
}

void ToolsetMicroGame::SetLocked(int index) {
  if (index < 0 || index >= ToolCount) return;
  SetShown(_locks[static_cast<std::size_t>(index)], true);
  SetShown(_tags[static_cast<std::size_t>(index)], true);
  SetFrame(index, _regularColor);
}

void ToolsetMicroGame::SetUnlocked(int index) {
  // Select passes the mini-game's previously selected item, which need not be one of the three
  // tools; item 3, for example, has no view here and is ignored.
  if (index < 0 || index >= ToolCount) return;
  SetShown(_locks[static_cast<std::size_t>(index)], false);
  SetShown(_tags[static_cast<std::size_t>(index)], false);
  SetFrame(index, _regularColor);
}

void ToolsetMicroGame::SetSelected(int index) {
  if (index < 0 || index >= ToolCount) return;
  SetShown(_locks[static_cast<std::size_t>(index)], false);
  SetShown(_tags[static_cast<std::size_t>(index)], false);
  // The frame colour is all that sets a selected tool apart from an unlocked one.
  SetFrame(index, _selectedColor);
}

void ToolsetMicroGame::SetPriceTagAvailable(bool value) {
  SetShown(_priceTagAvailable, value);
  SetShown(_priceTagLocked, !value);
}

ItemStatus ToolsetMicroGame::StatusOf(int index) const {
  const MiniGameManager* game = _game.Get();
  return game ? GameDataManager::GetRewardedItemData(game->GameType(), index) : ItemStatus::None;
}

void ToolsetMicroGame::SetAllButtons() {
  for (int i = 0; i < ToolCount; ++i) switch (StatusOf(i)) {
      case ItemStatus::Lock:
        SetLocked(i);
        break;
      case ItemStatus::Unlock:
        SetUnlocked(i);
        break;
      case ItemStatus::Selected:
        SetSelected(i);
        break;
      case ItemStatus::None:
        break;  // the template's view stays
    }
  // A score equal to the price is enough: with a price of 100, a score of 100 shows the available
  // tag and 99 the locked one.
  SetPriceTagAvailable(GameDataManager::Score() >= Prize());
}

// ---- opening and closing ----

void ToolsetMicroGame::OnJustBeforeMicroGameActivated() {
  // Set before anything else, because StatusOf reports None without a game and SetAllButtons below
  // would then leave the template's views.
  _game = MiniGame();
  LevelManager::NonMiniGameRelatedScoreUpdated.Add(this, &ToolsetMicroGame::OnGameScoreUpdated);
  if (MiniGameManager* game = _game.Get()) {
    game->ClosingMiniGameSequenceStarted.Add(this, &ToolsetMicroGame::OnMiniGameManagerFinishCalled);
    const auto& sprites = game->RewardedObjectSprites();
    // Stops at the shorter list, so with two sprites the third tool keeps the template's picture.
    for (std::size_t i = 0; i < _rewardedObjectImages.size() && i < sprites.size(); ++i)
      if (engine::Image* image = _rewardedObjectImages[i].Get()) image->sprite = sprites[i];
  }
  // Both tags get the price up front, since later score changes merely switch between them.
  for (const auto* label : {&_coinItemPriceAvailable, &_coinItemPriceLocked})
    if (engine::Text* text = label->Get()) text->text = std::to_string(Prize());
  SetAllButtons();
  if (Utilities::AnimEventTriggerDetector* relay = _animEventTriggerDetector.Get())
    relay->AnimEventOccured.Add(this, &ToolsetMicroGame::OnAnimEventOccured);
}

void ToolsetMicroGame::OnJustAfterMicroGameActivated() {
  ConnectToolButtons(true);
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Open");
}

void ToolsetMicroGame::ConnectToolButtons(bool connect) {
  // Makes repeated calls harmless: a press never gets two handlers, and the disconnect at
  // deactivation does nothing when closing has already made it.
  if (_toolButtonsConnected == connect) return;
  _toolButtonsConnected = connect;
  auto link = [this, connect](const engine::Weak<engine::Button>& button, void (ToolsetMicroGame::*handler)()) {
    engine::Button* b = button.Get();
    if (!b) return;
    if (connect)
      b->onClick.AddListener(this, handler);
    else
      b->onClick.RemoveListener(this, handler);
  };
  link(_toolsetRewardedButton, &ToolsetMicroGame::ToolsetRewardedPressed);
  link(_toolsetBuyMoneyButton, &ToolsetMicroGame::ToolsetBuyMoneyPressed);
  link(_toolsetNoThanksButton, &ToolsetMicroGame::ToolsetNoThanksClicked);
}

// The panel closes in the same way whether the mini-game was won or lost.
void ToolsetMicroGame::OnMiniGameManagerFinishCalled(bool /*isSuccessful*/) { HandleMicroGameClosing(false); }

void ToolsetMicroGame::OnHandleMicroGameClosing(bool /*rewardedWatched*/) {
  // Disconnected before the exit animation starts, so a press while the panel leaves cannot change
  // the tool.
  ConnectToolButtons(false);
  engine::Animator* animator = _animator.Get();
  if (!animator || !_animEventTriggerDetector) {
    DeActivateMicroGame(false);  // nothing would report the end of the exit
    return;
  }
  animator->SetTrigger("Close");
}

void ToolsetMicroGame::ForceMicroGameClosing(bool rewardedWatched) {
  // A close already under way is not started again, just sped up.
  if (!IsClosing()) HandleMicroGameClosing(rewardedWatched);
  if (engine::Animator* animator = _animator.Get()) animator->speed *= ForceCloseSpeedUp;
}

void ToolsetMicroGame::OnAnimEventOccured(const std::string& name) {
  if (name == "Closed") DeActivateMicroGame(false);
}

void ToolsetMicroGame::OnJustBeforeMicroGameDeActivated() {
  LevelManager::NonMiniGameRelatedScoreUpdated.Remove(this, &ToolsetMicroGame::OnGameScoreUpdated);
  if (MiniGameManager* game = _game.Get())
    game->ClosingMiniGameSequenceStarted.Remove(this, &ToolsetMicroGame::OnMiniGameManagerFinishCalled);
  if (Utilities::AnimEventTriggerDetector* relay = _animEventTriggerDetector.Get())
    relay->AnimEventOccured.Remove(this, &ToolsetMicroGame::OnAnimEventOccured);
  // Needed when the panel is deactivated without having gone through its closing.
  ConnectToolButtons(false);
}

// ---- choosing a tool ----

void ToolsetMicroGame::Select(int index, const char* trigger) {
  MiniGameManager* game = _game.Get();
  // A tool past the mini-game's items has nothing to select.
  if (!game || StatusOf(index) == ItemStatus::None) return;
  // The old selection has to be read before WinRewardedItem changes it, and its view reset before
  // the new one is painted. When the selected tool is pressed again both indexes are equal, and
  // the reverse order would leave it without its selected frame.
  SetUnlocked(GameDataManager::GetSelectedRewardedItem(game->GameType()));
  if (trigger)
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
  WinRewardedItem(game->GameType(), index);
  SetSelected(index);
}

void ToolsetMicroGame::ToolsetNoThanksClicked() { Select(0); }

void ToolsetMicroGame::ToolsetBuyMoneyPressed() {
  // The price is asked for just while the tool is locked; once it is owned, the same button
  // switches to it for free. A completed purchase arrives in DoOnBoughtWithMoney.
  if (StatusOf(1) == ItemStatus::Lock)
    OnBuyMoneyPressed();
  else
    Select(1);
}

void ToolsetMicroGame::ToolsetRewardedPressed() {
  // Same rule as for the bought tool: the ad is needed for the unlock, not for later switches.
  if (StatusOf(2) == ItemStatus::Lock)
    OnRewardedPressed();
  else
    Select(2);
}

void ToolsetMicroGame::HandleMoneyButtonEvent() { OV_AnalyticsUtility::SendEvent("UI_Button_ToolBox_Buy", true); }

void ToolsetMicroGame::HandleRewardedButtonEvent() {
  OV_AnalyticsUtility::SendEvent("UI_Button_Rewarded_ToolBox_Get", true);
}

void ToolsetMicroGame::DoOnBoughtWithMoney() { Select(1, "BuyPaid"); }

void ToolsetMicroGame::DoOnRewardedAdWatched() {
  if (engine::Animator* rewarded = _rewardedAnimator.Get()) rewarded->SetTrigger("Play");
  Select(2, "GetRewarded");
}

void ToolsetMicroGame::OnGameScoreUpdated(int /*score*/, const GameData::FeedbackTypes& /*feedback*/) {
  // The event's own arguments are ignored; the stored score is read again, as in SetAllButtons, so
  // both places judge by the same value.
  SetPriceTagAvailable(GameDataManager::Score() >= Prize());
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::Toolset
