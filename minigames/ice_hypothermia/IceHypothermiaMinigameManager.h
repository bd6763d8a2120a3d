#pragma once
// The mini-game of the frozen patient (a gameplay-manager style manager):
// stores the running instance and raises the anti-aliasing while it runs; on
// leaving it stops the tweens of its own scene and lowers it again. The level
// index is not used; it cannot be failed.
#include "minigames/common/ManagerStyles.h"
#include "minigames/ice_hypothermia/IceHypothermiaSettings.h"

namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts {

class IceHypothermiaMinigameManager : public Common::GameplayManagerStyle<IceHypothermiaMinigameManager>,
                                      public IceHypothermiaManagerSettings {
 protected:
  void OnLevel(int minigameLevelIndex) override;
  void OnJustBeforeMiniGameDeActivated() override;
};

}  // namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts
