#pragma once
// The syringe's drag tool: the kit's drag tool in local space (x and y, both
// plus) without tilt, which the game takes from the player while it moves the
// syringe itself.
#include "minigames/common/DragTool.h"

namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts {

class SyringeController : public Common::DragToolController {
 public:
  SyringeController()
      : DragToolController(Common::DragAxes::Two(Common::DragSpace::Local, Common::DragAxes::Axis::X, 1.0f,
                                                 Common::DragAxes::Axis::Y, 1.0f)) {}

  // No exit move: the syringe stays where the game puts it.
  void TakeControlFromUser() { Dispose(); }
  void SetYMin(float newValue) { _yMin = newValue; }
};

}  // namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts
