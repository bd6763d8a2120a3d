#pragma once
// The mini-game of the ingrown toe nail (a gameplay-manager style manager):
// stores the running instance before activation; the flow
// (NailRemoveGameplayManager) reports its stages, scores and finish through it.
// Every level plays the same scene; it cannot be failed.
#include "minigames/common/ManagerStyles.h"

namespace MiniGames::NailRemove_Minigame::NailRemoveScripts {

class NailRemoveMinigameManager : public Common::GameplayManagerStyle<NailRemoveMinigameManager> {
 public:
  // For scene events; the flow reports its own stages.
  void CompleteStage() { StageCompleted(true); }
};

}  // namespace MiniGames::NailRemove_Minigame::NailRemoveScripts
