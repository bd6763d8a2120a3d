#pragma once
// One stage of bacteria: it counts the stage's bacteria and the harmless ones,
// and a moment after the last one has become harmless raises its completion,
// which the scene links to whatever comes next.
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/microscope_tap/Bacterium.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts {

struct BacteriumStageSettings {
  float _finishStageDelay = 0.5f;
};

class BacteriumStageController : public engine::Component,
                                 public BacteriumStageSettings,
                                 public Common::WiredComponent {
 public:
  BacteriumStageController() : Component(NoUpdates{}) {}

  // Set with the scene.
  std::vector<engine::Weak<Bacterium>> stageBacteriums;
  // Linked by the scene to what follows the stage.
  engine::Event<> OnStageCompleted;

  void InitializeScene();
  void CheckStageComplete();
  void DisposeStage() {}

  int TotalBacteriumCount() const { return _totalBacteriumCount; }
  int HealthyBacteriumCount() const { return _healthyBacteriumCount; }

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void CompleteAfterDelay();

  int _totalBacteriumCount = 0;
  int _healthyBacteriumCount = 0;
};

}  // namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts
