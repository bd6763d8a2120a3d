#pragma once
// The three stages in turn: the foam, the rubbing and the eraser. Each stage's
// end starts the next and reports a stage; the last one wins the game.
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts {

class SprayingStageManager;
class DoctorHandStageManager;
class EreaserStageController;
class TattoCleaningMiniGameManager;

class MasterController : public engine::Component, public Common::WiredComponent {
 public:
  MasterController() : Component(NoUpdates{}) {}

  engine::Event<> WinGame;
  engine::Weak<SprayingStageManager> sprayingStageManager;
  engine::Weak<DoctorHandStageManager> doctorHandStageManager;
  engine::Weak<EreaserStageController> _ereaserStageController;
  engine::Weak<TattoCleaningMiniGameManager> _tattoCleaningMiniGameManager;

  void InitializeFirstScene();
  void StartSecondStage();
  void StartThirdStage();
  void LastStageCompleted() { WinGame.Raise(); }

  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts
