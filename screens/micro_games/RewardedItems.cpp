/*
 * Draws a random locked item for an offer and records a won one, with all item state kept in the
 * game data manager.
 */
#include "screens/micro_games/RewardedItems.h"

#include <vector>

#include "core/gamedata/GameDataManager.h"
#include "platform/engine/Random.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames {

using GameData::ItemStatus;
using Managers::GameDataManager;

int PickLockedRewardedItem(GameData::MiniGameTypes type) {
  std::vector<int> locked;
  for (int i = 0; i < GameDataManager::GetRewardedItemCount(type); ++i)
    if (GameDataManager::GetRewardedItemData(type, i) == ItemStatus::Lock) locked.push_back(i);
  if (locked.empty()) return 0;
  // Range leaves out its upper bound: three locked items give index 0, 1 or 2.
  return locked[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(locked.size())))];
}

void WinRewardedItem(GameData::MiniGameTypes type, int item) {
  // Must come before the second write: if item is already selected, it still ends up Selected.
  GameDataManager::SetRewardedItemData(type, GameDataManager::GetSelectedRewardedItem(type), ItemStatus::Unlock);
  GameDataManager::SetRewardedItemData(type, item, ItemStatus::Selected);
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames
