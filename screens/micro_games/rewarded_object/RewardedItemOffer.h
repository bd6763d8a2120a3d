#pragma once
// The offer of one of the mini-game's locked rewarded items, picked at random:
// shown with its picture and name, won for an ad or money by the shared buttons,
// then revealed ("Open") or dismissed ("Close"); the end of that animation
// closes the micro game. The rewarded object popup and the mystery box differ
// only in their buttons and events.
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

  // The offered item; 0 when the mini-game had none locked.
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

  // The button setup of the offer, after the item is shown.
  virtual void ShowOffer() {}
  static void SetShown(const engine::Weak<engine::Button>& button, const engine::Weak<engine::GameObject>& object,
                       bool shown);

 private:
  void WinItem();
  void Listen(bool listen);
  void OnAnimEventOccured(const std::string& name);

  int _itemToChange = 0;
  bool _listening = false;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames
