#pragma once
// The sliding-stretcher puzzle's mini-game (a gameplay-manager style manager):
// stores the running instance before activation; the gameplay manager reports
// the stage, the score and the finish through it. Every level plays the one
// puzzle; it cannot be lost.
#include "minigames/common/ManagerStyles.h"

namespace MiniGames::StretcherRescue_Minigame::StretcherRescueScripts {

class StretcherMinigameManager : public Common::GameplayManagerStyle<StretcherMinigameManager> {
 public:
  using KitMiniGameManager::StageCompleted;
  // For scene events; nothing in the game calls it.
  void StageCompleted() { StageCompleted(true); }
};

}  // namespace MiniGames::StretcherRescue_Minigame::StretcherRescueScripts
