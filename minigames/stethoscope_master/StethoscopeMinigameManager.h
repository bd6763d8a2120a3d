#pragma once
// The mini-game of the heartbeat check (a gameplay-manager style manager):
// stores the running instance before activation; the flow
// (StethoscopeMasterGameplayManager) reports its stages, scores and finish
// through it. Every level plays the same scene; it cannot be failed.
#include "minigames/common/ManagerStyles.h"

namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts {

class StethoscopeMinigameManager : public Common::GameplayManagerStyle<StethoscopeMinigameManager> {
 public:
  // For scene events; the flow reports its own stages.
  void CompleteStage() { StageCompleted(true); }
};

}  // namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts
