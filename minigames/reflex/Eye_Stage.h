#pragma once
// Reflex's first stage: 3 s in the circles appear and the penlight can move;
// once every circle has been lit full the stage is reported with its score,
// the light leaves and the stage completes 1.5 s later.
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/reflex/ReflexChain.h"
#include "platform/engine/Object.h"

class Reflex_Circle;

namespace MiniGames::Reflex {

class Reflex_LightController;

struct Eye_StageSettings {
  float enableDelay = 3.0f;
  int stageScore = 100;
  float completeDelay = 1.5f;
};

class Eye_Stage : public Reflex_StageBase, public Eye_StageSettings, public Common::WiredComponent {
 public:
  engine::Weak<Reflex_LightController> _light;
  std::vector<engine::Weak<Reflex_Circle>> _circles;

  void StartStage() override;
  void OneCircleCompleted();

  int CompletedCircles() const { return _currentCompletedCircleCount; }
  void ReportWiring(Common::WiringReport& report) override {
    report.Need("_light", static_cast<bool>(_light));
    report.NeedAll("_circles", _circles);
  }

 private:
  int _currentCompletedCircleCount = 0;
};

}  // namespace MiniGames::Reflex
