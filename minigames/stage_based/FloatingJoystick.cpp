/*
 * Turns touches into a knob ratio by moving a virtual centre rather than the knob. Selecting
 * places the centre, dragging measures from it and may pull it along, and releasing decides which
 * ratio the next touch starts from.
 */
#include "minigames/stage_based/FloatingJoystick.h"

#include "platform/input/PointerEventData.h"
#include "platform/render/ScreenState.h"

namespace MiniGames::StageBased {

FloatingJoystick::FloatingJoystick(FloatingJoystickForm form)
    : _dpadRadius(static_cast<float>(engine::Screen::width()) * form.radiusOfScreenWidth), _form(form) {}

void FloatingJoystick::ResetInitialRatio() {
  currentDeltaRatio = {0, 0};
  lastDeltaRatio = {0, 0};
}

void FloatingJoystick::OnObjectSelected(engine::PointerEventData& data) {
  _currentClickPosition = data.position;
  // With radius 100 and a kept ratio of (0.5, 0), a touch at (300, 200) puts the centre at (250,
  // 200).
  _dpadCenter = data.position - lastDeltaRatio * _dpadRadius;
  OnSelected.Raise();
}

void FloatingJoystick::OnObjectDragged(engine::PointerEventData& data) {
  _currentClickPosition = data.position;
  _currentDistance = engine::Distance(data.position, _dpadCenter);
  // Continuing to (400, 200) gives distance 150, so the centre moves to (300, 200) and the ratio
  // is (1, 0).
  if (_currentDistance > _dpadRadius)
    _dpadCenter = data.position - engine::Normalized(data.position - _dpadCenter) * _dpadRadius;
  currentDeltaRatio = _dpadRadius > 0 ? (data.position - _dpadCenter) / _dpadRadius : engine::Vector2{0, 0};
  OnDragging.Raise(currentDeltaRatio);
  OnDraggingDelta.Raise(data.delta);
}

void FloatingJoystick::OnObjectReleased(engine::PointerEventData& data) {
  if (_form.recentreOnRelease) {
    lastDeltaRatio = {0, 0};
    _dpadCenter = data.position;
    currentDeltaRatio = {0, 0};
  } else {
    lastDeltaRatio = currentDeltaRatio;
    _dpadCenter = _currentClickPosition - currentDeltaRatio * _dpadRadius;
  }
  OnRelease.Raise();
}

}  // namespace MiniGames::StageBased
