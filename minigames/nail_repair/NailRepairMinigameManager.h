#pragma once
// The mini-game of the toe nail's repair (a gameplay-manager style manager):
// stores the running instance before activation; the flow
// (NailRepairGameplayManager) reports its stages, scores and finish through it.
// Every level plays the same scene; it cannot be failed.
#include "minigames/common/ManagerStyles.h"

namespace MiniGames::NailRepair_Minigame::NailRepairScripts {

class NailRepairMinigameManager : public Common::GameplayManagerStyle<NailRepairMinigameManager> {
 public:
  using GameplayManagerStyle::StageCompleted;
  // For scene events; the flow reports its own stages.
  void StageCompleted() { StageCompleted(true); }
};

}  // namespace MiniGames::NailRepair_Minigame::NailRepairScripts
