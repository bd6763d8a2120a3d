#pragma once
// The pointer relay that also re-raises the pointer entering and leaving its object.
#include "core/input/InputEventHandler.h"

namespace MiniGameSystem::Utilities {

class ExtendedInputEventHandler : public InputEventHandler,
                                  public engine::IPointerEnterHandler,
                                  public engine::IPointerExitHandler {
 public:
  engine::Event<engine::PointerEventData&> PointerEntered;
  engine::Event<engine::PointerEventData&> PointerExited;

  void OnPointerEnter(engine::PointerEventData& data) override { PointerEntered.Raise(data); }
  void OnPointerExit(engine::PointerEventData& data) override { PointerExited.Raise(data); }
};

}  // namespace MiniGameSystem::Utilities
