#pragma once
// The gel bottle's squeeze input: 0 at the lowest point of the touch, rising to
// 1 as the finger travels `_maxDelta` pixels up from it; a touch-down reads 0.
#include "core/input/PlayerInputBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace MiniGames::BabyDetector {

class BabyDetector_BottleInput : public MiniGameSystem::Utilities::PlayerInputBase {
 public:
  engine::Event<float> OnDragging;  // the squeeze reading, 0..1
  engine::Event<> OnRelease;
  engine::Event<float> OnSelected;  // never raised

  engine::Vector3 _firstTouch{0, 0, 0};
  engine::Vector3 _currentTouch{0, 0, 0};
  float _currentDelta = 0;
  float _maxDelta = 200.0f;  // pixels of upward travel for a full reading

 protected:
  void OnMultitouchOtherFingersDragged(engine::PointerEventData& /*data*/) override {}
  void OnObjectDragged(engine::PointerEventData& data) override;
  void OnObjectSelected(engine::PointerEventData& data) override;
  void OnObjectReleased(engine::PointerEventData& data) override;
  void OnFingerChanged(engine::PointerEventData& /*oldFingerData*/, int /*newFingerID*/) override {}
  void InitOnActivate() override { MultiTouchSupport = true; }
};

}  // namespace MiniGames::BabyDetector
