#pragma once
// The T-shirt stage's hold input: one finger, its select and release (its
// drags are announced too, but nothing listens to them).
#include "core/input/PlayerInputBase.h"
#include "platform/engine/Event.h"

namespace MiniGames::PlasterPuzzle {

class PlasterPuzzle_InputManager : public MiniGameSystem::Utilities::PlayerInputBase {
 public:
  engine::Event<> OnSelect;
  engine::Event<> OnRelease;
  engine::Event<> OnDrag;

 protected:
  void OnMultitouchOtherFingersDragged(engine::PointerEventData& /*data*/) override {}
  void OnObjectDragged(engine::PointerEventData& /*data*/) override { OnDrag.Raise(); }
  void OnObjectSelected(engine::PointerEventData& /*data*/) override { OnSelect.Raise(); }
  void OnObjectReleased(engine::PointerEventData& /*data*/) override { OnRelease.Raise(); }
  void OnFingerChanged(engine::PointerEventData& /*oldFingerData*/, int /*newFingerID*/) override {}
  void InitOnActivate() override { MultiTouchSupport = false; }
};

}  // namespace MiniGames::PlasterPuzzle
