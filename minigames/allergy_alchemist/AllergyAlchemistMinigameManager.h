#pragma once
// The mini-game of the allergic rash (a gameplay-manager style manager): stores
// the running instance before activation and ignores the level index; the
// gameplay manager reaches the base through Instance. It cannot be failed.
#include "minigames/common/ManagerStyles.h"

class AllergyAlchemistMinigameManager
    : public MiniGames::Common::GameplayManagerStyle<AllergyAlchemistMinigameManager> {
 public:
  using KitMiniGameManager::StageCompleted;
  void StageCompleted() { MiniGameManager::StageCompleted(true); }
};
