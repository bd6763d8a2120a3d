#pragma once
// Sits on a touchable object and re-raises the pointer-down, drag and pointer-up
// notifications of the pointers that went down on it as events. A disabled
// relay hears nothing.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Statics.h"
#include "platform/input/EventHandlers.h"
#include "platform/input/PointerEventData.h"

namespace MiniGameSystem::Utilities {

class InputEventHandler : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IDragHandler {
  struct StaticState {
    engine::Event<engine::PointerEventData&> PointerDownStatic;
    engine::Event<engine::PointerEventData&> PointerUpStatic;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  InputEventHandler() : Component(NoUpdates{}) {}

  engine::Event<engine::PointerEventData&> PointerDowned;
  engine::Event<engine::PointerEventData&> PointerDragged;
  engine::Event<engine::PointerEventData&> PointerUpped;

  // Class-wide; cleared with every world.
  static inline engine::Event<engine::PointerEventData&>& PointerDownStatic = statics->PointerDownStatic;
  static inline engine::Event<engine::PointerEventData&>& PointerUpStatic = statics->PointerUpStatic;

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
};

}  // namespace MiniGameSystem::Utilities
