#pragma once
// The polish brush: when it starts it slides in and then follows the finger;
// Dispose turns its paint sphere into a faint, wide coat, lets the finger go
// and puts the brush aside.
#include "minigames/nail_repair/NailRepairSettings.h"
#include "minigames/nail_repair/ToolMover.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/paint/PaintBrush.h"

namespace MiniGames::NailRepair_Minigame::NailRepairScripts {

class BrushController : public ToolMover, public BrushControllerSettings {
 public:
  engine::Weak<engine::paint::PaintBrush> _opacityChange;
  engine::Weak<engine::Transform> _paintBrush;  // not read

  BrushController() { _hasEntrance = true; }

  void Start() override;
  void SecondPhase() { TakeFinger(); }
  void Dispose() override;
  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::NailRepair_Minigame::NailRepairScripts
