#pragma once
// The mini-game of the bug on the skin (a gameplay-manager style manager):
// installs the level's patient before activation; the flow
// (BugTherapyGameplayManager) reports stages, money and the finish through the
// running instance. It cannot be failed.
#include "minigames/common/ManagerStyles.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

class BugTherapyLevelManager;

class BugTherapyMinigameManager : public Common::GameplayManagerStyle<BugTherapyMinigameManager> {
 public:
  engine::Weak<BugTherapyLevelManager> _levelManager;
  // The in-level bar, shown only with the in-game interface switched on.
  engine::Weak<engine::GameObject> _barParent;

  // For scene events: reports a successful stage.
  void CompleteStage();

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnLevel(int minigameLevelIndex) override;
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
