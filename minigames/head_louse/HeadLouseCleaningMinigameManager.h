#pragma once
// The lice game's mini-game (a gameplay-manager style manager): stores the
// running instance and starts the flow before activation; the flow finishes
// through it. Every level plays the same scene; it cannot be failed, reports
// no stage and scores only at the end.
#include "minigames/common/ManagerStyles.h"
#include "minigames/head_louse/HeadLouseGameplayManager.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

class HeadLouseCleaningMinigameManager : public Common::GameplayManagerStyle<HeadLouseCleaningMinigameManager> {
 public:
  engine::Weak<HeadLouseGameplayManager> _gameplayManager;

  void ReportWiring(Common::WiringReport& report) override {
    GameplayManagerStyle::ReportWiring(report);
    report.Need("_gameplayManager", static_cast<bool>(_gameplayManager));
  }

 protected:
  void OnLevel(int /*minigameLevelIndex*/) override {
    if (HeadLouseGameplayManager* gameplay = _gameplayManager.Get()) gameplay->Initialize();
  }
};

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
