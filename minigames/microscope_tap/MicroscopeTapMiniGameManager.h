#pragma once
// The microscope game's mini-game: before activation it listens for the master
// controller's finish and then wins after a second. Every level plays the same
// scene; it cannot be failed, reports no stage and scores only at the end.
#include "minigames/common/ManagerStyles.h"
#include "minigames/microscope_tap/MasterController.h"

namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts {

class MicroscopeTapMiniGameManager : public Common::KitMiniGameManager {
 public:
  static constexpr float FinishDelay = 1.0f;

  engine::Weak<MasterController> _masterController;

  void ReportWiring(Common::WiringReport& report) override {
    KitMiniGameManager::ReportWiring(report);
    report.Need("_masterController", static_cast<bool>(_masterController));
  }

 protected:
  void OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) override {
    if (MasterController* master = _masterController.Get())
      master->OnFinishGame.Add(this, &MicroscopeTapMiniGameManager::Won);
  }

 private:
  void Won() { FinishMiniGame(true, FinishDelay); }
};

}  // namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts
