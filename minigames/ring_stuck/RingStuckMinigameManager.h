#pragma once
// The RingStuck mini-game (a gameplay-manager style manager): stores the
// running instance before activation; the flow (RingStuckGameplayManager)
// reports its stages, scores and finish through it. Every level plays the same
// scene; it cannot be lost.
#include "minigames/common/ManagerStyles.h"

namespace MiniGames::RingStuck_Minigame::RingStuckScripts {

class RingStuckMinigameManager : public Common::GameplayManagerStyle<RingStuckMinigameManager> {
 public:
  // Nothing in the game calls it; the flow reports its own stages.
  void StageCompleted() { KitMiniGameManager::StageCompleted(true); }
  using KitMiniGameManager::StageCompleted;
};

}  // namespace MiniGames::RingStuck_Minigame::RingStuckScripts
