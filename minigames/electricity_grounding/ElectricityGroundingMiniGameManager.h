#pragma once
// The mini-game of the charged man (a master-controller style manager): the
// master controller runs the three scenes, reports a stage after the first two
// and finishes through Finish. Every level plays the same scene; it cannot be failed.
#include "minigames/common/ManagerStyles.h"

namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts {

class MasterController;

class ElectricityGroundingMiniGameManager : public Common::MasterControllerStyle<MasterController> {
 public:
  void Finish() { FinishFromMaster(); }
};

}  // namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts
