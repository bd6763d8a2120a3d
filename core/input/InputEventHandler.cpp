#include "core/input/InputEventHandler.h"

#include "platform/engine/StaticReset.h"

namespace MiniGameSystem::Utilities {

engine::Event<engine::PointerEventData&> InputEventHandler::PointerDownStatic;
engine::Event<engine::PointerEventData&> InputEventHandler::PointerUpStatic;

namespace {
[[maybe_unused]] const int resetRegistered = engine::StaticReset::Register([] {
  InputEventHandler::PointerDownStatic.Clear();
  InputEventHandler::PointerUpStatic.Clear();
});
}  // namespace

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
