#pragma once
// The tonsil-stone mini-game (a gameplay-manager style manager): it only
// stores the running instance; the scene's gameplay manager runs the
// depressor and laser stages when the game becomes active and reports
// through it. It cannot be lost.
#include "minigames/common/ManagerStyles.h"

namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts {

class TonsilRemoverMinigameManager : public Common::GameplayManagerStyle<TonsilRemoverMinigameManager> {
 public:
  // Nothing calls it; the gameplay manager reports its own stages.
  void StageCompleted() { MiniGameManager::StageCompleted(true); }
  using KitMiniGameManager::StageCompleted;
};

}  // namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts
