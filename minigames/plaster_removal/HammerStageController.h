#pragma once
// The hammer stage: the hammer comes in and every piece's break is counted;
// when all pieces have broken the stage reports OnStageCompleted.
#include <vector>

#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

class NewHammerController;
class PlasterPiece;

class HammerStageController : public engine::Component, public Common::WiredComponent {
 public:
  engine::Weak<NewHammerController> _hammerController;
  std::vector<engine::Weak<PlasterPiece>> plasterPieces;
  engine::Event<> OnStageCompleted;
  int totalPlasterHit = 0;

  HammerStageController() : Component(NoUpdates{}) {}

  void StartHammerStage();
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void PlasterHit();
};

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
