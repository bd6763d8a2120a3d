#pragma once
// The tattoo-cleaning mini-game (a master-controller style manager whose
// before-activation hook starts the first stage): the master controller runs
// the foam, rubbing and eraser stages; its win event finishes the game. It
// cannot be lost.
#include "minigames/common/ManagerStyles.h"
#include "minigames/tattoo_cleaning/MasterController.h"

namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts {

class TattoCleaningMiniGameManager : public Common::KitMiniGameManager {
 public:
  engine::Weak<MasterController> masterController;
  float _finishDelay = 0.5f;

  void StageCompleted() { MiniGameManager::StageCompleted(true); }
  using KitMiniGameManager::StageCompleted;

  void ReportWiring(Common::WiringReport& report) override {
    KitMiniGameManager::ReportWiring(report);
    report.Need("masterController", static_cast<bool>(masterController));
  }

 protected:
  void OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) override {
    MasterController* master = masterController.Get();
    if (!master) return;
    master->InitializeFirstScene();
    master->WinGame.Add(this, &TattoCleaningMiniGameManager::Win);
  }

 private:
  void Win() { FinishMiniGame(true, _finishDelay); }
};

}  // namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts
