#pragma once
// An offer of one item: shown with its picture and name, won for an ad or money
// by the shared buttons, then revealed ("Open") or dismissed ("Close"); the end
// of that animation closes the micro game. By default the item is one of the
// mini-game's locked rewarded items, picked at random (the rewarded object popup
// and the mystery box); the customizable character popup offers the character's
// next piece instead.
#include <string>

#include "core/animation/AnimEventTriggerDetector.h"
#include "core/microgame/SaltMicroGame.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames {

class RewardedItemOffer : public MicroGames::SaltMicroGame {
 public:
  // ---- set with the template ----
  engine::Weak<engine::Animator> _animator;
  engine::Weak<Utilities::AnimEventTriggerDetector> _animEventTrigger;
  engine::Weak<engine::Image> _changeableShowRewardedObjectImage;
  engine::Weak<engine::Text> _changeableShowRewardedObjectName;  // may be absent
  engine::Weak<engine::Text> _moneyText;                         // the price, on offers sold for money

  // The offered item; 0 (the default item) when the mini-game had none locked.
  int ItemToChange() const { return _itemToChange; }

 protected:
  void OnJustBeforeMicroGameActivated() override;
  void OnJustAfterMicroGameActivated() override;
  void OnJustBeforeMicroGameDeActivated() override { Listen(false); }
  void OnJustAfterMicroGameDeActivated() override {}
  void DoOnRewardedAdWatched() override { WinItem(); }
  void DoOnBoughtWithMoney() override { WinItem(); }
  void DoOnNoThanksClicked() override {}
  void OnHandleMicroGameClosing(bool rewardedWatched) override;

  // The item on offer and its picture; a mini-game's item i shows its sprite i - 1.
  virtual int PickItem() const;
  virtual const std::string* SpriteOf(int item) const;
  virtual void WinItem();
  // The button setup of the offer, after the item is shown.
  virtual void ShowOffer() {}
  // No thanks, and either the ad button or the buy button with the price.
  void ShowButtons(bool soldForMoney);
  static void SetShown(const engine::Weak<engine::Button>& button, const engine::Weak<engine::GameObject>& object,
                       bool shown);

 private:
  void Listen(bool listen);
  void OnAnimEventOccured(const std::string& name);

  int _itemToChange = 0;
  bool _listening = false;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames
