/*
 * Sends an analytics event for the rewarded and the no-thanks button, each under its own name;
 * picking and granting the item stay in RewardedItemOffer.
 */
#include "screens/micro_games/rewarded_object/MysteryBox.h"

#include "services/analytics/OV_AnalyticsUtility.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::MysteryBox {

using Zembrio::Orvelle::OV_AnalyticsUtility;

void MysteryBox::HandleRewardedButtonEvent() { OV_AnalyticsUtility::SendEvent("UI_Button_Rewarded_GiftBox", true); }

void MysteryBox::HandleNoThanksButtonEvent() { OV_AnalyticsUtility::SendEvent("UI_Button_GiftBox_NoThanks", true); }

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::MysteryBox
