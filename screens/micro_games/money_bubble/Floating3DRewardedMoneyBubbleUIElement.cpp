/*
 * Runs one prize balloon from spawn to pop. Enabling creates the bubble from its template and
 * caches its parts; a tap blocks the balloon and asks for a rewarded ad under this balloon's
 * source name. The ad's answer comes back through a static event, so the name decides whose it is.
 * A matching reward starts the pop and raises RewardedWatched, and the animation event closes the
 * overlay.
 */
#include "screens/micro_games/money_bubble/Floating3DRewardedMoneyBubbleUIElement.h"

#include "core/managers/GameManager.h"
#include "core/minigame/MiniGameScreens.h"
#include "core/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "screens/micro_games/money_bubble/MoneyBubbleAmountHolder.h"
#include "services/ads/OV_AdUtility.h"
#include "services/analytics/OV_AnalyticsUtility.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::MoneyBubble {

using Zembrio::Orvelle::AdResult;
using Zembrio::Orvelle::OV_AdUtility;

// Used both to request the ad and to recognise its answer, so the two calls must build the same
// text. The type's name in it keeps the primary and the secondary bubble apart.
std::string Floating3DRewardedMoneyBubbleUIElement::SourceName() const {
  return "MoneyBubble" + std::string(UI::ToString(_moneyBubbleType));
}

void Floating3DRewardedMoneyBubbleUIElement::OnEnable() {
  _blocked = false;
  OV_AdUtility::OnRewardedAdWatched.Add(this, &Floating3DRewardedMoneyBubbleUIElement::OnRewardedAdWatched);
  if (!_moneyBubblePrefab.build) return;
  engine::GameObject& bubble = world().Instantiate(_moneyBubblePrefab, &transform(), false);
  bubble.SetActive(true);
  _moneyBubble = &bubble;
  const auto* amount = bubble.GetComponentInChildren<MoneyBubbleAmountHolder>(true);
  // Without an amount holder on the template, a default-built one supplies the amount, which is
  // 500.
  _rewardAmount = amount ? amount->RewardAmount : MoneyBubbleAmountHolder{}.RewardAmount;
  _animator = bubble.GetComponentInChildren<engine::Animator>(true);
  _animEventTriggerDetector = bubble.GetComponentInChildren<Utilities::AnimEventTriggerDetector>(true);
  _colliders.clear();
  for (engine::Collider* collider : bubble.GetComponentsInChildren<engine::Collider>(true)) {
    collider->SetEnabled(true);
    _colliders.emplace_back(collider);
  }
  if (auto* relay = _animEventTriggerDetector.Get())
    relay->AnimEventOccuredNonParam.Add(this, &Floating3DRewardedMoneyBubbleUIElement::OnAnimEventOccuredNonParam);
  // Only the first collider counts here, and it gives null when it is not a sphere.
  _collider = _colliders.empty() ? nullptr : dynamic_cast<engine::SphereCollider*>(_colliders.front().Get());
}

void Floating3DRewardedMoneyBubbleUIElement::OnDisable() {
  OV_AdUtility::OnRewardedAdWatched.Remove(this, &Floating3DRewardedMoneyBubbleUIElement::OnRewardedAdWatched);
  if (auto* relay = _animEventTriggerDetector.Get())
    relay->AnimEventOccuredNonParam.Remove(this, &Floating3DRewardedMoneyBubbleUIElement::OnAnimEventOccuredNonParam);
  // The bubble is destroyed with each disable, as OnEnable instantiates a new one.
  if (engine::GameObject* bubble = _moneyBubble.Get()) world().Destroy(bubble);
  _moneyBubble.Reset();
}

void Floating3DRewardedMoneyBubbleUIElement::OnTappedOnTheItem() {
  if (_blocked) return;
  // Set before the ad is requested, so a second tap neither sends the event again nor asks for
  // another ad.
  _blocked = true;
  Zembrio::Orvelle::OV_AnalyticsUtility::SendEventWithParameters(
      PopEvent, {{"Type", std::string(IsSecondary() ? "Secondary" : "Primary")}}, true);
  if (OV_AdUtility::HasRewardedVideo()) {
    OV_AdUtility::ShowRewardedAd(SourceName(), "");
    return;
  }
  // No ad was requested, so no answer would come to free the balloon.
  _blocked = false;
  MiniGameScreens::ShowToast(NoVideoMessage);
}

void Floating3DRewardedMoneyBubbleUIElement::OnRewardedAdWatched(const std::string& /*unitId*/, const std::string& from,
                                                                 AdResult result) {
  // Any other answer frees the bubble, also one meant for another requester.
  if (result != AdResult::REWARD || from != SourceName()) {
    _blocked = false;
    return;
  }
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Pop");
  // The popping balloon stops colliding. _blocked also stays true after a reward, until the next
  // OnEnable, so one balloon pays once.
  for (const auto& collider : _colliders)
    if (engine::Collider* c = collider.Get()) c->SetEnabled(false);
  RewardedWatched.Raise(_rewardAmount, IsSecondary(), {GameData::FeedbackType::ImageParticleFeedback});
}

void Floating3DRewardedMoneyBubbleUIElement::OnHitToBorder() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Hit");
}

void Floating3DRewardedMoneyBubbleUIElement::OnAnimEventOccuredNonParam() {
  if (UI::UIManager* ui = Managers::GameManager::UIManager()) ui->CloseOverlay(_moneyBubbleType);
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::MoneyBubble
