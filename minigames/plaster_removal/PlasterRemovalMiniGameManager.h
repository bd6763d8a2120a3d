#pragma once
// The mini-game of the plaster cast (a master-controller style manager): after
// activation it shows the tool look the player picked and starts the master
// controller, which reports the saw stage and wins through WinGame. Every level
// plays the same scene; it cannot be failed.
#include "minigames/common/ManagerStyles.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

class MasterController;

class PlasterRemovalMiniGameManager : public Common::MasterControllerStyle<MasterController> {
 public:
  // The rewarded item that picks the paid look.
  static constexpr int PaidItem = 1;

  engine::Weak<engine::GameObject> paidObject;
  engine::Weak<engine::GameObject> paidObjectOnHand;
  engine::Weak<engine::GameObject> unpaidObject;
  engine::Weak<engine::GameObject> unpaidObjectOnHand;

  void WinGame() { FinishFromMaster(); }
  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnJustAfterMiniGameActivated() override;
};

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
