#pragma once
// The touch input most mini-game tools listen to: select, drag and release of the
// object's finger as events, a one-shot first-touch event, and whether a finger
// is on the object.
#include "core/input/PlayerInputBase.h"
#include "platform/engine/Event.h"

class GenericInputHandler : public MiniGameSystem::Utilities::PlayerInputBase {
 public:
  engine::Event<engine::PointerEventData&> OnSelect;
  engine::Event<engine::PointerEventData&> OnDrag;
  engine::Event<engine::PointerEventData&> OnRelease;
  // Once, on the first select after each RegisterFirstTouch, after the OnSelect
  // handlers added before that call.
  engine::Event<engine::PointerEventData&> OnFirstTouch;

  // True from a select to the next release; handlers of either see the old value.
  bool IsFingerTouching() const { return _isFingerTouching; }

  void RegisterFirstTouch();

  // Set with the scene; becomes MultiTouchSupport at each activation.
  bool _multiTouchEnabled = false;

 protected:
  void OnMultitouchOtherFingersDragged(engine::PointerEventData& /*data*/) override {}
  void OnObjectDragged(engine::PointerEventData& data) override;
  void OnObjectSelected(engine::PointerEventData& data) override;
  void OnObjectReleased(engine::PointerEventData& data) override;
  void OnFingerChanged(engine::PointerEventData& /*oldFingerData*/, int /*newFingerID*/) override {}
  void InitOnActivate() override;

 private:
  void FirstTouch(engine::PointerEventData& data);

  bool _isFingerTouching = false;
};
