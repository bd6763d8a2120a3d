#pragma once
// The mini-game of the serum mixing (a gameplay-manager style manager): it
// stores the running instance and starts the flow before activation; the flow
// finishes the game through it. The level index is not used.
#include "minigames/common/ManagerStyles.h"
#include "minigames/serum_creation/SerumCreationManager.h"
#include "platform/engine/Object.h"

namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts {

class SerumCreationMinigameManager : public Common::GameplayManagerStyle<SerumCreationMinigameManager> {
 public:
  engine::Weak<SerumCreationManager> _serumCreationManager;

  void ReportWiring(Common::WiringReport& report) override {
    KitMiniGameManager::ReportWiring(report);
    report.Need("_serumCreationManager", static_cast<bool>(_serumCreationManager));
  }

 protected:
  void OnLevel(int /*minigameLevelIndex*/) override {
    if (SerumCreationManager* flow = _serumCreationManager.Get()) flow->Initialize();
  }
};

}  // namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts
