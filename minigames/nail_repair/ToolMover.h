#pragma once
// The three tools' movement: the drag-tool idiom in world space on three axes,
// x with the finger's horizontal movement and both y and z with its vertical
// movement, no tilt; a press taps a haptic and a release stops the target's tweens.
#include "minigames/common/TransientDragTool.h"

namespace MiniGames::NailRepair_Minigame::NailRepairScripts {

class ToolMover : public Common::TransientDragTool {
 public:
  // The tool follows its target.
  bool Initialized() const { return DragTool::_enabled; }

 protected:
  ToolMover()
      : TransientDragTool(Common::DragAxes::Three(Common::DragSpace::World, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 1.0f})) {
    // The height stays put unless the scene opens it.
    _yMin = 1.0f;
    _yMax = 1.0f;
  }
};

// Takes the finger as soon as it starts; nothing lets it go.
class ClippersController : public ToolMover {
 public:
  void Start() override { Initialize(); }
};

}  // namespace MiniGames::NailRepair_Minigame::NailRepairScripts
