#pragma once
// The mini-game of the pierced patient (a gameplay-manager style manager):
// stores the running instance before activation and ignores the level index;
// after activation it swaps in the rewarded patient when that is the chosen
// item. The gameplay manager reports its scores and the finish through it.
#include "minigames/common/ManagerStyles.h"
#include "platform/engine/Object.h"

namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts {

class PiercingHeroGameplayManager;

class PiercingHeroMinigameManager : public Common::GameplayManagerStyle<PiercingHeroMinigameManager> {
 public:
  // The rewarded item that swaps in the second patient.
  static constexpr int RewardedPatientItem = 1;

  engine::Weak<PiercingHeroGameplayManager> _gamePlayManager;

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnJustAfterMiniGameActivated() override;
};

}  // namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts
