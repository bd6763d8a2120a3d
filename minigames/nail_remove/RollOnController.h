#pragma once
// The roll-on: the drag-tool idiom in world x and y. It comes in after a
// moment, then follows the finger; every frame it turns with where it is.
// Dispose lets the finger go, puts it aside and stops it.
#include "minigames/common/DragTool.h"
#include "minigames/nail_remove/NailRemoveSettings.h"

namespace MiniGames::NailRemove_Minigame::NailRemoveScripts {

class RollOnController : public Common::DragToolController, public RollOnControllerSettings {
 public:
  RollOnController()
      : DragToolController(Common::DragAxes{}, {Common::TiltForm::Tweaked, Common::TiltTiming::EveryFrame,
                                                Common::DragSpace::World, Common::DragSpace::World}) {
    _hasEntrance = true;
  }

  void Dispose() override;

  bool Following() const { return DragTool::_enabled; }
};

}  // namespace MiniGames::NailRemove_Minigame::NailRemoveScripts
