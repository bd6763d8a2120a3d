/*
 * Offers one locked item of the current mini-game and closes by animation. Activation picks the
 * item, subscribes to the animation events and fills in the picture and name. Closing triggers a
 * clip, and the event that clip sends at its end deactivates the micro game. _listening records
 * whether that event can be heard at all.
 */
#include "screens/micro_games/rewarded_object/RewardedItemOffer.h"

#include <string>

#include "core/minigame/MiniGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "screens/micro_games/RewardedItems.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames {

void RewardedItemOffer::OnJustBeforeMicroGameActivated() {
  _itemToChange = PickItem();
  Listen(true);
  if (const std::string* sprite = SpriteOf(_itemToChange)) {
    if (engine::Image* image = _changeableShowRewardedObjectImage.Get()) image->sprite = *sprite;
    if (engine::Text* name = _changeableShowRewardedObjectName.Get()) name->text = *sprite;
  }
  ShowOffer();
}

int RewardedItemOffer::PickItem() const {
  const MiniGameManager* game = MiniGame();
  // Without a mini-game the result is 0, for which SpriteOf gives null and WinItem grants nothing.
  return game ? PickLockedRewardedItem(game->GameType()) : 0;
}

const std::string* RewardedItemOffer::SpriteOf(int item) const {
  const MiniGameManager* game = MiniGame();
  // Item 0 is the default item and has no sprite.
  if (!game || item <= 0 || static_cast<std::size_t>(item - 1) >= game->RewardedObjectSprites().size()) return nullptr;
  // Items count from 1 and sprites from 0: with 3 sprites, item 3 uses index 2 and item 4 has
  // none.
  return &game->RewardedObjectSprites()[static_cast<std::size_t>(item - 1)];
}

void RewardedItemOffer::ShowButtons(bool soldForMoney) {
  SetShown(_noThanksButton, _noThanksButtonObject, true);
  SetShown(_buyMoneyButton, _buyMoneyButtonObject, soldForMoney);
  // The money and the rewarded button exclude each other, while no-thanks shows in both cases.
  SetShown(_rewardedButton, _rewardedButtonObject, !soldForMoney);
  if (soldForMoney)
    if (engine::Text* price = _moneyText.Get()) price->text = std::to_string(Prize());
  _showMoneyInPanel = soldForMoney;
}

void RewardedItemOffer::OnJustAfterMicroGameActivated() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Start");
}

void RewardedItemOffer::SetShown(const engine::Weak<engine::Button>& button,
                                 const engine::Weak<engine::GameObject>& object, bool shown) {
  // The button's own object and the separately set one are switched together; either may be unset.
  if (engine::Button* b = button.Get()) b->gameObject().SetActive(shown);
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void RewardedItemOffer::WinItem() {
  const MiniGameManager* game = MiniGame();
  if (game && _itemToChange > 0) WinRewardedItem(game->GameType(), _itemToChange);
}

void RewardedItemOffer::OnHandleMicroGameClosing(bool rewardedWatched) {
  engine::Animator* animator = _animator.Get();
  // With no animator or no subscription the finish event would not arrive, so the offer
  // deactivates directly.
  if (!animator || !_listening) {
    DeActivateMicroGame(rewardedWatched);
    return;
  }
  // The flag is not stored; OnAnimEventOccured reads the outcome back from the name of the finish
  // event.
  animator->SetTrigger(rewardedWatched ? "Open" : "Close");
}

void RewardedItemOffer::Listen(bool listen) {
  if (_listening == listen) return;
  Utilities::AnimEventTriggerDetector* relay = _animEventTrigger.Get();
  if (!relay) return;
  // Changed only once a relay is found, so it matches the real subscription, and the check at the
  // top prevents adding the handler twice.
  _listening = listen;
  if (listen)
    relay->AnimEventOccured.Add(this, &RewardedItemOffer::OnAnimEventOccured);
  else
    relay->AnimEventOccured.Remove(this, &RewardedItemOffer::OnAnimEventOccured);
}

void RewardedItemOffer::OnAnimEventOccured(const std::string& name) {
  if (name != "FinishWatched" && name != "FinishUnwatched") return;
  // Stops listening first, so a further finish event cannot deactivate the micro game again.
  Listen(false);
  DeActivateMicroGame(name == "FinishWatched");
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames
