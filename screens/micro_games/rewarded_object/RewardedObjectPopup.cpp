/*
 * Names the analytics event for the button presses and tells money offers from ad offers by the
 * micro game type. The same test chooses the buttons in ShowOffer, so what is shown and what is
 * reported agree.
 */
#include "screens/micro_games/rewarded_object/RewardedObjectPopup.h"

#include "services/analytics/OV_AnalyticsUtility.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::RewardedObjectPopup {

using GameData::MicroGameTypes;
using Zembrio::Orvelle::OV_AnalyticsUtility;

bool RewardedObjectPopup::IsMoneyOffer() const {
  return MicroGameType() == MicroGameTypes::RewardedObjectPopupItemWithMoney ||
         MicroGameType() == MicroGameTypes::RewardedObjectPopupCharacterWithMoney;
}

void RewardedObjectPopup::HandleRewardedButtonEvent() {
  OV_AnalyticsUtility::SendEvent("UI_Button_Rewarded_ItemPop", true);
}

void RewardedObjectPopup::HandleMoneyButtonEvent() { OV_AnalyticsUtility::SendEvent("UI_Button_Item_Buy", true); }

void RewardedObjectPopup::HandleNoThanksButtonEvent() {
  // Both kinds of offer share this button, so the event name has to depend on the type.
  OV_AnalyticsUtility::SendEvent(IsMoneyOffer() ? "UI_Button_Item_NoThanks" : "UI_Button_ItemPop_NoThanks", true);
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::RewardedObjectPopup
