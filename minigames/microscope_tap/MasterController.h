#pragma once
// The game's sequence: at its start it opens the first stage; the scene links
// each stage's completion to the next stage or the boss, and the boss's death
// to WinGame, which tells the mini-game it is won.
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/microscope_tap/BacteriumStageController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts {

class MasterController : public engine::Component, public Common::WiredComponent {
 public:
  MasterController() = default;

  // Set with the scene, in play order.
  std::vector<engine::Weak<BacteriumStageController>> _stageControllers;
  engine::Event<> OnFinishGame;

  void Start() override { InitializeStage(0); }
  void InitializeStage(int index);
  void WinGame() { OnFinishGame.Raise(); }

  void ReportWiring(Common::WiringReport& report) override { report.NeedAll("_stageControllers", _stageControllers); }
};

}  // namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts
