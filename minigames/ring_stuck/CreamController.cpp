/*
 * Fits the shared drag tool to the tube by giving it x-y axes, an entrance and an exit slide.
 */
#include "minigames/ring_stuck/CreamController.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::RingStuck_Minigame::RingStuckScripts {

CreamController::CreamController()
    : DragToolController(Common::DragAxes::Three(Common::DragSpace::Local, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f})) {
  _hasEntrance = true;
}

// Calls the base version by name; a plain Initialize() would reach the override below and take the
// finger with no entrance.
void CreamController::Starting() { DragToolController::Initialize(); }

void CreamController::Initialize() { TakeFinger(); }

void CreamController::TakeControlFromUser() {
  ReleaseFinger();
  DragTool::_enabled = false;
}

// Control goes first, so following the finger cannot pull against the exit slide.
void CreamController::Dispose() {
  TakeControlFromUser();
  engine::Tween::MoveLocalX(gameObject(), _exitX, _exitSeconds);
}

}  // namespace MiniGames::RingStuck_Minigame::RingStuckScripts
