#pragma once
// The prize balloon: a tap asks for a rewarded ad, and a granted reward pops the
// balloon and pays its money at once (through GameDataManager, which listens to
// RewardedWatched); the overlay closes itself when the pop animation ends.
#include <string>
#include <vector>

#include "core/animation/AnimEventTriggerDetector.h"
#include "core/config/FeedbackType.h"
#include "core/ui/OverlayTypes.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Statics.h"
#include "platform/physics/Collider.h"
#include "screens/micro_games/floating/Floating3DItemOverlayUIElement.h"
#include "services/ads/AdResult.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::MoneyBubble {

class Floating3DRewardedMoneyBubbleUIElement : public UI::Overlays::Floating3DItemOverlayUIElement {
  struct StaticState {
    engine::Event<int, bool, const GameData::FeedbackTypes&> RewardedWatched;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static constexpr const char* PopEvent = "GD_Rewarded_PrizeBalloon_Pop";
  static constexpr const char* NoVideoMessage = "No video available!";

  // (gainedMoneyAmount, gainedSecondaryScore, feedbackList)
  static inline engine::Event<int, bool, const GameData::FeedbackTypes&>& RewardedWatched = statics->RewardedWatched;

  // ---- set with the template ----
  UI::OverlayTypes _moneyBubbleType = UI::OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;
  engine::Prefab _moneyBubblePrefab;

  int RewardAmount() const { return _rewardAmount; }
  bool IsBlocked() const { return _blocked; }
  engine::GameObject* Bubble() const { return _moneyBubble.Get(); }
  // "MoneyBubble" and the overlay type's name: the rewarded ad's source.
  std::string SourceName() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnRewardedAdWatched(const std::string& unitId, const std::string& from, Zembrio::Orvelle::AdResult result);

 protected:
  void OnTappedOnTheItem() override;
  void OnHitToBorder() override;

 private:
  void OnAnimEventOccuredNonParam();
  bool IsSecondary() const { return _moneyBubbleType == UI::OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI; }

  int _rewardAmount = 0;
  engine::Weak<engine::GameObject> _moneyBubble;
  engine::Weak<engine::Animator> _animator;
  engine::Weak<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;
  std::vector<engine::Weak<engine::Collider>> _colliders;
  bool _blocked = false;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::MoneyBubble
