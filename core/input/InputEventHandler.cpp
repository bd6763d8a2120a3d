/*
 * Raises pointer downs and ups on the object's own event first, then on the class-wide one; drags
 * reach only the object's event.
 */
#include "core/input/InputEventHandler.h"

namespace MiniGameSystem::Utilities {

void InputEventHandler::OnPointerDown(engine::PointerEventData& data) {
  PointerDowned.Raise(data);
  PointerDownStatic.Raise(data);
}

void InputEventHandler::OnPointerUp(engine::PointerEventData& data) {
  PointerUpped.Raise(data);
  PointerUpStatic.Raise(data);
}

void InputEventHandler::OnDrag(engine::PointerEventData& data) { PointerDragged.Raise(data); }

}  // namespace MiniGameSystem::Utilities
