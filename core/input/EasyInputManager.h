/*
 * Turns the select, drag and release decisions of PlayerInputBase into events that other objects
 * can listen to. Pointer enter and exit take another path: they reach this class directly, not
 * through the relay, so they are raised for whichever pointer caused them, tracked or not.
 */
#pragma once
// An always multi-touch input that also reports the pointer entering and leaving
// its object: keyboard keys and tap areas.
#include "core/input/PlayerInputBase.h"
#include "platform/engine/Event.h"
#include "platform/input/EventHandlers.h"

namespace MiniGameSystem::Utilities {

class EasyInputManager : public PlayerInputBase,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
 public:
  engine::Event<engine::PointerEventData&> Selected;
  engine::Event<engine::PointerEventData&> Dragged;
  engine::Event<engine::PointerEventData&> Released;
  engine::Event<engine::PointerEventData&> Entered;
  engine::Event<engine::PointerEventData&> Exited;

  void OnPointerEnter(engine::PointerEventData& data) override { Entered.Raise(data); }
  void OnPointerExit(engine::PointerEventData& data) override { Exited.Raise(data); }

 protected:
  // Only the tracked finger's drags are raised; those of further fingers end here.
  void OnMultitouchOtherFingersDragged(engine::PointerEventData& /*data*/) override {}
  void OnObjectDragged(engine::PointerEventData& data) override { Dragged.Raise(data); }
  void OnObjectSelected(engine::PointerEventData& data) override { Selected.Raise(data); }
  void OnObjectReleased(engine::PointerEventData& data) override { Released.Raise(data); }
  // No event marks the handover to another finger, so Released comes only once the last finger is
  // up.
  void OnFingerChanged(engine::PointerEventData& /*oldFingerData*/, int /*newFingerID*/) override {}
  void InitOnActivate() override { MultiTouchSupport = true; }
};

}  // namespace MiniGameSystem::Utilities
