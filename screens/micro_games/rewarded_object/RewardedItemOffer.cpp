#include "screens/micro_games/rewarded_object/RewardedItemOffer.h"

#include "core/minigame/MiniGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "screens/micro_games/RewardedItems.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames {

void RewardedItemOffer::OnJustBeforeMicroGameActivated() {
  const MiniGameManager* game = MiniGame();
  _itemToChange = game ? PickLockedRewardedItem(game->GameType()) : 0;
  Listen(true);
  // Item i shows sprite i - 1: item 0 is the default item.
  const auto entry = static_cast<std::size_t>(_itemToChange - 1);
  if (game && _itemToChange > 0 && entry < game->RewardedObjectSprites().size()) {
    const std::string& sprite = game->RewardedObjectSprites()[entry];
    if (engine::Image* image = _changeableShowRewardedObjectImage.Get()) image->sprite = sprite;
    if (engine::Text* name = _changeableShowRewardedObjectName.Get()) name->text = sprite;
  }
  ShowOffer();
}

void RewardedItemOffer::OnJustAfterMicroGameActivated() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Start");
}

void RewardedItemOffer::SetShown(const engine::Weak<engine::Button>& button,
                                 const engine::Weak<engine::GameObject>& object, bool shown) {
  if (engine::Button* b = button.Get()) b->gameObject().SetActive(shown);
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void RewardedItemOffer::WinItem() {
  const MiniGameManager* game = MiniGame();
  if (game && _itemToChange > 0) WinRewardedItem(game->GameType(), _itemToChange);
}

void RewardedItemOffer::OnHandleMicroGameClosing(bool rewardedWatched) {
  engine::Animator* animator = _animator.Get();
  if (!animator || !_listening) {
    DeActivateMicroGame(rewardedWatched);
    return;
  }
  animator->SetTrigger(rewardedWatched ? "Open" : "Close");
}

void RewardedItemOffer::Listen(bool listen) {
  if (_listening == listen) return;
  Utilities::AnimEventTriggerDetector* relay = _animEventTrigger.Get();
  if (!relay) return;
  _listening = listen;
  if (listen)
    relay->AnimEventOccured.Add(this, &RewardedItemOffer::OnAnimEventOccured);
  else
    relay->AnimEventOccured.Remove(this, &RewardedItemOffer::OnAnimEventOccured);
}

void RewardedItemOffer::OnAnimEventOccured(const std::string& name) {
  if (name != "FinishWatched" && name != "FinishUnwatched") return;
  Listen(false);
  DeActivateMicroGame(name == "FinishWatched");
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames
