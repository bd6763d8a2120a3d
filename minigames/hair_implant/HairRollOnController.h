#pragma once
// The roll-on: its pivot slides in from the side, then the tool follows the
// finger over the bald patch, painting it, and tilts with where it is; Dispose
// slides it out and puts it away.
#include "minigames/common/DragTool.h"
#include "minigames/hair_implant/HairImplantSettings.h"
#include "platform/engine/Object.h"
#include "platform/paint/PaintBrush.h"

namespace MiniGames::HairImplant_Minigame::HairImplantScripts {

class HairRollOnController : public Common::DragToolController, public ToolExitSettings {
 public:
  // The scene object that slides in and is tilted.
  engine::Weak<engine::GameObject> _rotatingPivot;
  // Paints the patch once the roll-on is in place.
  engine::Weak<engine::paint::PaintBrush> _painter;

  HairRollOnController();

  void Awake() override;
  void Dispose() override;
  void ReportWiring(Common::WiringReport& report) override;

  bool Following() const { return DragTool::_enabled; }

 protected:
  void OnArrived() override;
};

}  // namespace MiniGames::HairImplant_Minigame::HairImplantScripts
