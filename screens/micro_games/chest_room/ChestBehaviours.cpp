/*
 * Turns taps on chests into opening animations and finished animations into payout events. A key
 * chest only reports its tap and waits for the room to call Open, while the mega chest asks for an
 * ad itself and opens from the ad's result. Both store the drawn amount before the animation
 * starts, because the payout event reads the stored amount when the animation reports its end.
 */
#include "screens/micro_games/chest_room/ChestBehaviours.h"

#include <fmt/format.h>

#include "core/config/GameConfig.h"
#include "core/feedback/VibrationManager.h"
#include "core/microgame/MicroGameManager.h"
#include "core/minigame/MiniGameScreens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "services/ads/OV_AdUtility.h"
#include "services/analytics/OV_AnalyticsUtility.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::Chestroom {

using GameData::GameConfig;
using Zembrio::Orvelle::AdResult;
using Zembrio::Orvelle::OV_AdUtility;

namespace {

// Both bounds included.
int DrawBetween(int min, int max) { return engine::Random::Shared().Range(min, max + 1); }
}  // namespace

void BaseChestBehaviour::Awake() {
  if (auto* relay = _animEventTriggerDetector.Get())
    relay->AnimEventOccured.Add(this, &BaseChestBehaviour::OnAnimEvent);
}

void BaseChestBehaviour::OnDestroy() {
  if (auto* relay = _animEventTriggerDetector.Get())
    relay->AnimEventOccured.Remove(this, &BaseChestBehaviour::OnAnimEvent);
}

void BaseChestBehaviour::SetMoneyAmount(int amount) {
  _containingMoney = amount;
  if (engine::Text* text = _moneyAmountText.Get()) text->text = fmt::format("{}", amount);
}

void BaseChestBehaviour::PlayOpenAnimation() {
  Managers::VibrationManager::Vibrate(Managers::VibrationManager::HapticTypes::Success);
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Open");
}

void BaseChestBehaviour::OnAnimEvent(const std::string& name) {
  // Other animation events are ignored. Listeners get the amount last stored by SetMoneyAmount, so
  // nothing is paid at the moment of the tap.
  if (name == "Opened") ChestOpened.Raise(_containingMoney, IsRewarded(), IsPrimaryScore());
}

// ---- key chest ----

void ChestBehaviour::OnClicked() {
  // The room spends a key for each click event it can serve, so an opened chest must not raise
  // another one.
  if (_isOpened) return;
  ChestClicked.Raise(*this);
}

void ChestBehaviour::Open() {
  // Set before the animation starts, so taps made while it plays are already ignored.
  _isOpened = true;
  SetMoneyAmount(DrawBetween(GameConfig::NormalChestMinScore(), GameConfig::NormalChestMaxScore()));
  PlayOpenAnimation();
}

// ---- mega chest ----

void RewardedChestBehaviour::OnClicked() {
  if (_clickBlock) return;
  // Taken before the ad request, so further taps do nothing until the request fails or the ad ends
  // without a reward.
  _clickBlock = true;
  Zembrio::Orvelle::OV_AnalyticsUtility::SendEvent(TapEvent, true);
  if (!OV_AdUtility::HasRewardedVideo()) {
    MiniGameScreens::ShowToast(MicroGames::MicroGameManager::NoVideoMessage);
    _clickBlock = false;
    return;
  }
  // The flag mirrors the subscription and keeps Add and Remove paired. Subscribing before
  // ShowRewardedAd means a result raised during that call is heard too.
  if (!_waitingForAd) {
    OV_AdUtility::OnRewardedAdWatched.Add(this, &RewardedChestBehaviour::OnRewardedAdWatched);
    _waitingForAd = true;
  }
  OV_AdUtility::ShowRewardedAd(Placement, "");
}

void RewardedChestBehaviour::OnRewardedAdWatched(const std::string& /*unitId*/, const std::string& from,
                                                 AdResult result) {
  // Results for other placements arrive here as well and must leave this chest's wait untouched.
  if (from != Placement) return;
  StopWaitingForAd();
  if (result != AdResult::REWARD) {
    _clickBlock = false;
    return;
  }
  // The block stays: the mega chest opens once.
  SetMoneyAmount(DrawBetween(GameConfig::MegaChestMinScore(), GameConfig::MegaChestMaxScore()));
  PlayOpenAnimation();
}

void RewardedChestBehaviour::StopWaitingForAd() {
  if (!_waitingForAd) return;
  OV_AdUtility::OnRewardedAdWatched.Remove(this, &RewardedChestBehaviour::OnRewardedAdWatched);
  _waitingForAd = false;
}

void RewardedChestBehaviour::ResetChest() {
  StopWaitingForAd();
  _clickBlock = false;
}

void RewardedChestBehaviour::OnDestroy() {
  // The ad subscription belongs to this class; the base class only removes the animation one.
  StopWaitingForAd();
  BaseChestBehaviour::OnDestroy();
}

// ---- keys ----

void KeyBehaviour::UseKey() {
  IsUsed = true;
  // The key counts as used even when its animator is missing or inactive; only the animation is
  // skipped.
  if (engine::Animator* animator = _animator.Get(); animator && animator->gameObject().activeInHierarchy())
    animator->SetTrigger("Use");
}

void KeyBehaviour::ResetKey() {
  IsUsed = false;
  if (engine::Animator* animator = _animator.Get(); animator && animator->gameObject().activeInHierarchy())
    animator->SetTrigger("Reset");
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::Chestroom
