/*
 * Puts the roll-on away: the base class's Dispose runs first, then the exit slide starts and the
 * component is disabled.
 */
#include "minigames/nail_remove/RollOnController.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::NailRemove_Minigame::NailRemoveScripts {

void RollOnController::Dispose() {
  DragToolController::Dispose();
  if (engine::GameObject* rollOn = _movingObject.Get()) engine::Tween::MoveLocalX(*rollOn, _exitX, _exitSeconds);
  SetEnabled(false);
}

}  // namespace MiniGames::NailRemove_Minigame::NailRemoveScripts
