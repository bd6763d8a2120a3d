/*
 * Fills in the character-piece side of an offer: the game data manager names the next piece, its
 * index picks the picture, and both winning and declining are written back there. One class serves
 * the ad offer and the money offer, told apart by the micro game type.
 */
#include "screens/micro_games/customizable_character/CustomizableCharacterPopup.h"

#include "core/gamedata/GameDataManager.h"
#include "services/analytics/OV_AnalyticsUtility.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::CustomizableCharacterPopup {

using GameData::MicroGameTypes;
using Managers::GameDataManager;
using Zembrio::Orvelle::OV_AnalyticsUtility;

bool CustomizableCharacterPopup::IsMoneyOffer() const {
  return MicroGameType() == MicroGameTypes::CustomizableCharacterPopupWithMoney;
}

int CustomizableCharacterPopup::PickItem() const {
  return GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex();
}

const std::string* CustomizableCharacterPopup::SpriteOf(int item) const {
  const GameDataManager* data = GameDataManager::Instance();
  // With five sprites, items 0 to 4 have a picture; any other index, or no game data, gives null.
  if (!data || item < 0 || static_cast<std::size_t>(item) >= data->RewardedObjectSprites().size()) return nullptr;
  return &data->RewardedObjectSprites()[static_cast<std::size_t>(item)];
}

void CustomizableCharacterPopup::WinItem() {
  // No index is passed: the game data manager itself decides which piece is next, as it does for
  // PickItem.
  if (GameDataManager* data = GameDataManager::Instance()) data->CustomizableCharacterClaimNextObject();
}

// Declining changes game data too, so this is more than closing the popup.
void CustomizableCharacterPopup::DoOnNoThanksClicked() {
  if (GameDataManager* data = GameDataManager::Instance()) data->CustomizableCharacterDontClaimNextObject();
}

void CustomizableCharacterPopup::HandleRewardedButtonEvent() {
  OV_AnalyticsUtility::SendEvent("UI_Button_CustomizableCharacterPopup_ItemPop", true);
}

void CustomizableCharacterPopup::HandleMoneyButtonEvent() {
  OV_AnalyticsUtility::SendEvent("UI_Button_CustomizableCharacterPopup_Buy", true);
}

void CustomizableCharacterPopup::HandleNoThanksButtonEvent() {
  // The ad and money buttons have their own events, but no thanks is shared by both offers, so the
  // type picks the name.
  OV_AnalyticsUtility::SendEvent(IsMoneyOffer() ? "UI_Button_CustomizableCharacterPopupMoney_NoThanks"
                                                : "UI_Button_CustomizableCharacterPopupRW_NoThanks",
                                 true);
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::CustomizableCharacterPopup
