#pragma once
// A leg's stage: the hammer is readied for that leg, and the stage completes
// once its reflex has been struck.
#include "minigames/common/Wiring.h"
#include "minigames/reflex/ReflexChain.h"
#include "platform/engine/Object.h"

namespace MiniGames::Reflex {

class Hammer_Controller;

class Hit_Stage : public Reflex_StageBase, public Common::WiredComponent {
 public:
  engine::Weak<Hammer_Controller> _hammer;
  int _animatorIndex = 1;  // which leg: 1 or 2

  void StartStage() override;
  void ReportWiring(Common::WiringReport& report) override { report.Need("_hammer", static_cast<bool>(_hammer)); }
};

}  // namespace MiniGames::Reflex
