/*
 * Passes each drag on as a flat vector whose z is zero.
 */
#include "minigames/syringe/SyringeChain.h"

#include "platform/input/PointerEventData.h"

namespace MiniGames::Syringe {

void Syringe_Input::OnObjectDragged(engine::PointerEventData& data) {
  OnDrag.Raise({data.delta.x, data.delta.y, 0.0f});
}

}  // namespace MiniGames::Syringe
