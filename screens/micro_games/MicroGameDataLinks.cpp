/*
 * Connects static events of the micro games to handlers of the saved game data, so the games can
 * report keys, chests and rewards without calling the data class themselves.
 */
#include "screens/micro_games/MicroGameDataLinks.h"

#include "core/gamedata/GameDataManager.h"
#include "screens/micro_games/chest_room/ChestBehaviours.h"
#include "screens/micro_games/key_collection/ChestroomKeySystemMicroGame.h"
#include "screens/micro_games/money_bubble/Floating3DRewardedMoneyBubbleUIElement.h"

namespace MiniGameSystem::UI::Templates {

void ConnectMicroGamesToGameData(Managers::GameDataManager& data) {
  using Managers::GameDataManager;
  using Keys = GameMechBehaviours::MetaGames::ChestroomKeySystem::ChestroomKeySystemMicroGame;
  // The events belong to the classes and not to single objects, so one link covers each key game,
  // chest or bubble created later.
  Keys::BubblePopped.Add(&data, &GameDataManager::OnChestMetaKeyBubblePopped);
  Keys::RewardedGameOpening.Add(&data, &GameDataManager::ResetChestroomKeys);
  GameMechBehaviours::MetaGames::Chestroom::BaseChestBehaviour::ChestOpened.Add(&data, &GameDataManager::OnChestOpened);
  GameMechBehaviours::MetaGames::MoneyBubble::Floating3DRewardedMoneyBubbleUIElement::RewardedWatched.Add(
      &data, &GameDataManager::OnMoneyBubbleRewardedWatched);
}

}  // namespace MiniGameSystem::UI::Templates
