#pragma once
// The chests and keys of the chest room. A key chest opens for the next key and
// pays a random amount from the key-chest range; the mega chest opens once per
// visit for a rewarded ad and pays from the mega range. A chest's money is paid
// when its opening animation reaches "Opened".
#include <string>

#include "core/animation/AnimEventTriggerDetector.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "platform/input/EventHandlers.h"
#include "platform/ui/Text.h"
#include "services/ads/AdResult.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::Chestroom {

class BaseChestBehaviour : public engine::Component, public engine::IPointerClickHandler {
  struct StaticState {
    engine::Event<int, bool, bool> ChestOpened;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // (amount, isRewarded, gainPrimaryScore)
  static inline engine::Event<int, bool, bool>& ChestOpened = statics->ChestOpened;

  // ---- set with the template ----
  engine::Weak<engine::Text> _moneyAmountText;
  engine::Weak<engine::Animator> _animator;
  engine::Weak<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;
  bool _isPrimaryScore = true;

  BaseChestBehaviour() : Component(NoUpdates{}) {}

  void OnPointerClick(engine::PointerEventData& /*eventData*/) override { OnClicked(); }
  virtual bool IsRewarded() const = 0;
  bool IsPrimaryScore() const { return _isPrimaryScore; }
  virtual void OnClicked() = 0;
  virtual void ResetChest() = 0;

  void SetMoneyAmount(int amount);
  int ContainingMoney() const { return _containingMoney; }
  void PlayOpenAnimation();

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnAnimEvent(const std::string& name);

  int _containingMoney = 0;
};

// A chest opened with a key.
class ChestBehaviour : public BaseChestBehaviour {
  struct StaticState {
    engine::Event<ChestBehaviour&> ChestClicked;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static inline engine::Event<ChestBehaviour&>& ChestClicked = statics->ChestClicked;

  bool IsRewarded() const override { return false; }
  bool IsOpened() const { return _isOpened; }
  void OnClicked() override;
  void Open();
  void ResetChest() override { _isOpened = false; }

 private:
  bool _isOpened = false;
};

// The mega chest: opens once per visit for a rewarded ad.
class RewardedChestBehaviour : public BaseChestBehaviour {
 public:
  static constexpr const char* Placement = "RewardedChest";
  static constexpr const char* TapEvent = "UI_Button_Rewarded_Chest";

  bool IsRewarded() const override { return true; }
  bool IsBlocked() const { return _clickBlock; }
  void OnClicked() override;
  // Also stops waiting for an ad asked for during the visit.
  void ResetChest() override;
  void StopWaitingForAd();
  void OnDestroy() override;

 private:
  void OnRewardedAdWatched(const std::string& unitId, const std::string& from, Zembrio::Orvelle::AdResult result);

  bool _clickBlock = false;
  bool _waitingForAd = false;
};

class KeyBehaviour : public engine::Component {
 public:
  engine::Weak<engine::Animator> _animator;
  bool IsUsed = false;

  KeyBehaviour() : Component(NoUpdates{}) {}
  void UseKey();
  void ResetKey();
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::Chestroom
