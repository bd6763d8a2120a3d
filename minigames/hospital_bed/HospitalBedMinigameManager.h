#pragma once
// The mini-game of the adjustable bed (a gameplay-manager style manager): stores
// the running instance before activation and hands the level index on, which
// picks the bed configuration. It cannot be failed.
#include "minigames/common/ManagerStyles.h"
#include "platform/engine/Object.h"

namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts {

class HospitalBedGameplayManager;

class HospitalBedMinigameManager : public Common::GameplayManagerStyle<HospitalBedMinigameManager> {
 public:
  engine::Weak<HospitalBedGameplayManager> _gameplayManager;

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnLevel(int minigameLevelIndex) override;
};

}  // namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts
