#pragma once
// The mini-game's rewarded items as the offers use them: a locked one picked at
// random, and winning one, which becomes the selected item while the one
// selected before stays unlocked.
#include "core/config/MiniGameTypes.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames {

// A locked item of the mini-game kind, uniformly at random; 0 (the default item) when none is locked.
int PickLockedRewardedItem(GameData::MiniGameTypes type);
void WinRewardedItem(GameData::MiniGameTypes type, int item);

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames
