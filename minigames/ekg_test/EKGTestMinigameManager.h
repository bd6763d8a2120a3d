#pragma once
// The game's mini-game: skinned meshes get four bones a vertex while it runs;
// the gameplay classes reach the camera and the finish through Instance.
#include "minigames/common/ManagerStyles.h"

namespace MiniGames::EKGtest_Minigame::EKGtestScripts {

class EKGTestMinigameManager : public Common::KitMiniGameManager,
                               public Common::InstanceHolder<EKGTestMinigameManager> {
 protected:
  // Every level plays the same scene: the index is not used.
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
  void OnJustAfterMiniGameDeActivated() override;
};

}  // namespace MiniGames::EKGtest_Minigame::EKGtestScripts
