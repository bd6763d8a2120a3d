#pragma once
// The mini-game of the bald patient (a gameplay-manager style manager): stores
// the running instance before activation; the flow (HairImplantGameplayManager)
// reports its stages, scores and finish through it. Every level plays the same
// scene; it cannot be failed.
#include "minigames/common/ManagerStyles.h"

namespace MiniGames::HairImplant_Minigame::HairImplantScripts {

class HairImplantMinigameManager : public Common::GameplayManagerStyle<HairImplantMinigameManager> {
 public:
  // For scene events; the flow reports its own stages.
  void CompleteStage() { StageCompleted(true); }
};

}  // namespace MiniGames::HairImplant_Minigame::HairImplantScripts
