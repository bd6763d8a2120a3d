#pragma once
// The mystery box: a gift box that reveals a locked item of the mini-game for a
// rewarded ad.
#include "screens/micro_games/rewarded_object/RewardedItemOffer.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::MysteryBox {

class MysteryBox : public RewardedItemOffer {
 protected:
  void HandleRewardedButtonEvent() override;
  void HandleMoneyButtonEvent() override {}
  void HandleNoThanksButtonEvent() override;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::MysteryBox
