#pragma once
// The PrescriptionMaster mini-game (a gameplay-manager style manager): stores
// the running instance before activation; the flow reports its pages, scores
// and finish through it. Every level plays the same scene; it cannot be lost.
#include "minigames/common/ManagerStyles.h"

namespace MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterScripts {

class PrescriptionMasterMinigameManager : public Common::GameplayManagerStyle<PrescriptionMasterMinigameManager> {
 public:
  // Nothing in the game calls it; the flow reports its own stages.
  void StageCompleted() { KitMiniGameManager::StageCompleted(true); }
  using KitMiniGameManager::StageCompleted;
};

}  // namespace MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterScripts
