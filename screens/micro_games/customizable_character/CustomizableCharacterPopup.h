#pragma once
// The customizable character popup: the character's next piece for a rewarded ad
// (CustomizableCharacterPopupRW) or for the mini-game's price in primary money
// (CustomizableCharacterPopupWithMoney). Taking it equips the piece; declining
// skips it for good, so the next offer is the piece after it.
#include <string>

#include "screens/micro_games/rewarded_object/RewardedItemOffer.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::CustomizableCharacterPopup {

class CustomizableCharacterPopup : public RewardedItemOffer {
 public:
  bool IsMoneyOffer() const;

 protected:
  // A position in the character's unlock order; its picture is the game data's sprite at that position.
  int PickItem() const override;
  const std::string* SpriteOf(int item) const override;
  void WinItem() override;
  void DoOnNoThanksClicked() override;
  void ShowOffer() override { ShowButtons(IsMoneyOffer()); }
  void HandleRewardedButtonEvent() override;
  void HandleMoneyButtonEvent() override;
  void HandleNoThanksButtonEvent() override;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::CustomizableCharacterPopup
