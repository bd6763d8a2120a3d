#pragma once
// A drag tool that answers the finger itself: a press taps a transient haptic
// and a release stops every tween running on the raw target's object.
#include "minigames/common/DragTool.h"

namespace MiniGames::Common {

struct TransientDragToolSettings {
  float _selectIntensity = 0.55f;
  float _selectSharpness = 0.2f;
};

class TransientDragTool : public DragToolController, public TransientDragToolSettings {
 public:
  void OnObjectSelected(engine::PointerEventData& data) override;
  void OnObjectRelease(engine::PointerEventData& data) override;

 protected:
  explicit TransientDragTool(DragAxes axes = {}, DragTilt tilt = {}) : DragToolController(axes, tilt) {}
};

}  // namespace MiniGames::Common
