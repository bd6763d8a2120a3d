#pragma once
// The pill stage's single-finger input: sideways finger travel in inches, and
// finger down and up.
#include "core/input/PlayerInputBase.h"
#include "platform/engine/Event.h"

namespace MiniGames::FeverDrop {

class PillStage_Input : public MiniGameSystem::Utilities::PlayerInputBase {
 public:
  // Screens that report no density are taken at this many dots per inch.
  static constexpr float FallbackDpi = 160.0f;

  engine::Event<float> OnDragX;  // inches since the last drag
  engine::Event<> OnRelease;
  engine::Event<> OnSelect;

 protected:
  void OnMultitouchOtherFingersDragged(engine::PointerEventData& /*data*/) override {}
  void OnObjectDragged(engine::PointerEventData& data) override;
  void OnObjectSelected(engine::PointerEventData& /*data*/) override { OnSelect.Raise(); }
  void OnObjectReleased(engine::PointerEventData& /*data*/) override { OnRelease.Raise(); }
  void OnFingerChanged(engine::PointerEventData& /*oldFingerData*/, int /*newFingerID*/) override {}
  void InitOnActivate() override { MultiTouchSupport = false; }
};

}  // namespace MiniGames::FeverDrop
