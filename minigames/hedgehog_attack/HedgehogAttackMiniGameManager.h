#pragma once
// The hedgehog-spine mini-game (a master-controller style manager): the master
// controller runs the spines, foam and plaster scenes, reports a stage after
// the first two, and the scene's end event finishes the game. It cannot be lost.
#include "minigames/common/ManagerStyles.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

class MasterController;

class HedgehogAttackMiniGameManager : public Common::MasterControllerStyle<MasterController> {
 public:
  // Called by the scene's end event only.
  void Finish() { FinishFromMaster(); }

  void ReportWiring(Common::WiringReport& report) override {
    KitMiniGameManager::ReportWiring(report);
    report.Need("_masterController", static_cast<bool>(_masterController));
  }
};

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
