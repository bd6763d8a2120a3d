#pragma once
// The cream tube: slides in, then follows the finger's drags over the patient's
// finger in its parent's x-y plane (its z held in bounds), painting cream where
// it touches; Dispose slides it slowly out of view.
#include "minigames/common/DragTool.h"
#include "minigames/ring_stuck/RingStuckSettings.h"

namespace MiniGames::RingStuck_Minigame::RingStuckScripts {

class CreamController : public Common::DragToolController, public CreamControllerExitSettings {
 public:
  float _rollOnSpeed = 1.0f;  // not read

  CreamController();

  // The entrance, then Initialize.
  void Starting();
  // Takes the finger: the target on the tube, the drag subscribed, smoothing on.
  void Initialize() override;
  void TakeControlFromUser();
  void Dispose() override;

  bool Following() const { return DragTool::_enabled; }
};

}  // namespace MiniGames::RingStuck_Minigame::RingStuckScripts
