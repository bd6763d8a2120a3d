#pragma once
// A one-finger touch input: finger down and finger up as events, other fingers
// ignored; the game's input says what a drag reports.
#include "core/input/PlayerInputBase.h"
#include "platform/engine/Event.h"

namespace MiniGames::Common {

class SingleFingerInput : public MiniGameSystem::Utilities::PlayerInputBase {
 public:
  engine::Event<> OnSelect;
  engine::Event<> OnRelease;

 protected:
  SingleFingerInput() = default;

  void OnMultitouchOtherFingersDragged(engine::PointerEventData& /*data*/) override {}
  void OnObjectSelected(engine::PointerEventData& /*data*/) override { OnSelect.Raise(); }
  void OnObjectReleased(engine::PointerEventData& /*data*/) override { OnRelease.Raise(); }
  void OnFingerChanged(engine::PointerEventData& /*oldFingerData*/, int /*newFingerID*/) override {}
  void InitOnActivate() override { MultiTouchSupport = false; }
};

}  // namespace MiniGames::Common
