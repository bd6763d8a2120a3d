/*
 * Divides each drag's horizontal pixel delta by the screen density, so 80 pixels at 160 dpi are
 * reported as 0.5.
 */
#include "minigames/fever_drop/PillStage_Input.h"

#include "platform/input/PointerEventData.h"
#include "platform/render/ScreenState.h"

namespace MiniGames::FeverDrop {

void PillStage_Input::OnObjectDragged(engine::PointerEventData& data) {
  const float dpi = engine::Screen::dpi();
  OnDragX.Raise(data.delta.x / (dpi > 0 ? dpi : FallbackDpi));
}

}  // namespace MiniGames::FeverDrop
