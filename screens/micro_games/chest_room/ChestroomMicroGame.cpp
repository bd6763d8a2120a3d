/*
 * Runs a visit to the chest room. Before activation it subscribes to the chest events, resets keys
 * and chests and spreads the chests over their places; before deactivation it takes the
 * subscriptions back. A tap on a key chest spends a key and opens the chest, whose payout event
 * later adds to the session totals sent with analytics. A watched ad makes the keys usable again,
 * and once those are spent a delayed call ends the visit through the no thanks path.
 */
#include "screens/micro_games/chest_room/ChestroomMicroGame.h"

#include "core/managers/GameManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/ui/UIManager.h"
#include "core/utilities/Extensions.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "services/analytics/OV_AnalyticsUtility.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::Chestroom {

using Zembrio::Orvelle::OV_AnalyticsUtility;

void ChestroomMicroGame::OnJustBeforeMicroGameActivated() {
  ChestBehaviour::ChestClicked.Add(this, &ChestroomMicroGame::OnChestClicked);
  BaseChestBehaviour::ChestOpened.Add(this, &ChestroomMicroGame::OnChestOpened);
  ResetGame();
  FillRandom();
}

void ChestroomMicroGame::OnJustBeforeMicroGameDeActivated() {
  ChestBehaviour::ChestClicked.Remove(this, &ChestroomMicroGame::OnChestClicked);
  BaseChestBehaviour::ChestOpened.Remove(this, &ChestroomMicroGame::OnChestOpened);
  // Drops a close that is still pending, so it cannot end a later visit.
  _autoClose.Cancel(false);
  // A mega chest still waiting for its ad must not hear it after the room is gone.
  for (const auto& chest : _chests)
    if (auto* mega = dynamic_cast<RewardedChestBehaviour*>(chest.Get())) mega->StopWaitingForAd();
}

void ChestroomMicroGame::ResetGame() {
  _x3KeysAreUsed = false;
  for (const auto& key : _keyBehaviours)
    if (KeyBehaviour* k = key.Get()) k->ResetKey();
  for (const auto& chest : _chests)
    if (BaseChestBehaviour* c = chest.Get()) c->ResetChest();
}

void ChestroomMicroGame::FillRandom() {
  std::vector<BaseChestBehaviour*> working;
  for (const auto& chest : _chests)
    if (BaseChestBehaviour* c = chest.Get()) working.push_back(c);
  // The chest is drawn before the place is checked, so a missing place still uses up a draw.
  for (const auto& place : _chestParents) {
    engine::Transform* parent = place.Get();
    BaseChestBehaviour* chest = Utilities::PickRandom(working, true);
    if (!parent || !chest) continue;
    chest->transform().SetParent(parent, false);
    // Puts the chest exactly on its new place, whatever offset it had under the old one.
    chest->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  }
}

// Takes the first unused key in list order; null means every key is spent or gone.
KeyBehaviour* ChestroomMicroGame::GetUsableKey() const {
  for (const auto& key : _keyBehaviours)
    if (KeyBehaviour* k = key.Get(); k && !k->IsUsed) return k;
  return nullptr;
}

void ChestroomMicroGame::OnChestClicked(ChestBehaviour& chest) {
  KeyBehaviour* key = GetUsableKey();
  // Without a key the tap has no effect and the chest stays closed.
  if (!key) return;
  key->UseKey();
  chest.Open();
  // Checked after UseKey so that the key just spent counts. With three keys refilled by the ad,
  // the first two taps return here and the third starts the timer. Without the refill the third
  // tap returns too, leaving the player to choose between more keys and no thanks.
  if (GetUsableKey() || !_x3KeysAreUsed) return;
  // The room may be destroyed before the delay ends, so the callback holds only a weak reference.
  engine::Weak<ChestroomMicroGame> self(this);
  _autoClose = Utilities::TweenWrapper(engine::Tween::DelayedCall(gameObject(), _autoCloseSeconds,
                                                                  [self] {
                                                                    ChestroomMicroGame* room = self.Get();
                                                                    // The player may have pressed no thanks during the
                                                                    // delay; a room that is closed or closing must not
                                                                    // be closed twice.
                                                                    if (room && room->IsOpen() && !room->IsClosing())
                                                                      room->OnNoThanksClicked();
                                                                  })
                                           .SetIgnoreTimeScale(true),
                                       &gameObject());
}

void ChestroomMicroGame::OnChestOpened(int amount, bool isRewarded, bool gainPrimaryScore) {
  // Mega chest money stays out of both totals, which cover key chests only.
  if (isRewarded) return;
  (gainPrimaryScore ? SessionScoreOnlyNonRewarded : SessionSecondaryScoreOnlyNonRewarded) += amount;
}

void ChestroomMicroGame::HandleRewardedButtonEvent() {
  OV_AnalyticsUtility::SendEventWithParameters(MoreKeysEvent,
                                               {{"PrimaryMoneyEarned", SessionScoreOnlyNonRewarded},
                                                {"SecondaryMoneyEarned", SessionSecondaryScoreOnlyNonRewarded}},
                                               true);
}

void ChestroomMicroGame::DoOnRewardedAdWatched() {
  // From here on, spending the last key starts the automatic close. Only the keys are reset, so
  // chests already opened stay open and the new keys go to the remaining ones.
  _x3KeysAreUsed = true;
  for (const auto& key : _keyBehaviours)
    if (KeyBehaviour* k = key.Get()) k->ResetKey();
}

void ChestroomMicroGame::DoOnNoThanksClicked() {
  ChestGameFinished.Raise();
  // ResetGame leaves the totals alone: a visit paying 100 after one that paid 150 reports 250.
  OV_AnalyticsUtility::SendEventWithParameters(CloseEvent,
                                               {{"TotalPrimaryMoney", SessionScoreOnlyNonRewarded},
                                                {"TotalSecondaryMoney", SessionSecondaryScoreOnlyNonRewarded}},
                                               true);
  if (UI::UIManager* ui = Managers::GameManager::UIManager())
    ui->ShowTransition(UI::TransitionParticleTypes::PrimarySetParticles);
  if (MiniGameManager* game = MiniGame()) {
    if (engine::Camera* camera = game->MiniGameCamera()) camera->gameObject().SetActive(true);
    if (engine::Canvas* canvas = game->MiniGameCanvas()) canvas->SetEnabled(true);
  }
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::Chestroom
