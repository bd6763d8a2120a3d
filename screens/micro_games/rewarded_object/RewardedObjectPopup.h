#pragma once
// The rewarded object popup: a locked item of the mini-game for a rewarded ad
// (types RewardedObjectPopupCharacterRW and RewardedObjectPopupItemRW) or for
// the mini-game's price in primary money (the two WithMoney types).
#include "screens/micro_games/rewarded_object/RewardedItemOffer.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::RewardedObjectPopup {

class RewardedObjectPopup : public RewardedItemOffer {
 public:
  bool IsMoneyOffer() const;

 protected:
  void ShowOffer() override { ShowButtons(IsMoneyOffer()); }
  void HandleRewardedButtonEvent() override;
  void HandleMoneyButtonEvent() override;
  void HandleNoThanksButtonEvent() override;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::RewardedObjectPopup
