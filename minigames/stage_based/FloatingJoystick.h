#pragma once
// The on-screen floating joystick of the stage games: the knob's offset from a
// centre that follows the finger, as a fraction of the radius. The centre is
// placed under a new touch so the knob starts where it was left (or, with the
// recentring form, at the touch point), and is dragged along when the finger
// goes further than the radius.
#include "core/input/PlayerInputBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace MiniGames::StageBased {

struct FloatingJoystickForm {
  // The radius in pixels is the screen width at creation times this.
  float radiusOfScreenWidth = 0.25f;
  // On release the knob goes back to the centre instead of keeping its offset.
  bool recentreOnRelease = false;
};

class FloatingJoystick : public MiniGameSystem::Utilities::PlayerInputBase {
 public:
  engine::Event<engine::Vector2> OnDragging;       // knob offset / radius, length at most 1
  engine::Event<engine::Vector2> OnDraggingDelta;  // the pointer's raw movement in pixels
  engine::Event<> OnRelease;
  engine::Event<> OnSelected;

  engine::Vector2 _dpadCenter{0, 0};
  float _dpadRadius = 0;
  engine::Vector2 _currentClickPosition{0, 0};
  engine::Vector2 currentDeltaRatio{0, 0};
  float _currentDistance = 0;
  engine::Vector2 lastDeltaRatio{0, 0};

  // The knob is centred for the next tool.
  void ResetInitialRatio();

 protected:
  explicit FloatingJoystick(FloatingJoystickForm form);
  FloatingJoystick() : FloatingJoystick(FloatingJoystickForm{}) {}

  void OnMultitouchOtherFingersDragged(engine::PointerEventData& /*data*/) override {}
  void OnObjectDragged(engine::PointerEventData& data) override;
  void OnObjectSelected(engine::PointerEventData& data) override;
  void OnObjectReleased(engine::PointerEventData& data) override;
  void OnFingerChanged(engine::PointerEventData& /*oldFingerData*/, int /*newFingerID*/) override {}
  void InitOnActivate() override { MultiTouchSupport = true; }

 private:
  FloatingJoystickForm _form;
};

}  // namespace MiniGames::StageBased
