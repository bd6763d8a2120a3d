/*
 * Measures finger travel from a moving anchor, _firstTouch, and raises it as a reading from 0 to
 * 1.
 */
#include "minigames/baby_detector/BabyDetector_BottleInput.h"

#include "platform/input/PointerEventData.h"

namespace MiniGames::BabyDetector {

void BabyDetector_BottleInput::OnObjectSelected(engine::PointerEventData& data) {
  _firstTouch = {data.position.x, data.position.y, 0};
  _currentTouch = _firstTouch;
  OnDragging.Raise(0.0f);
}

void BabyDetector_BottleInput::OnObjectDragged(engine::PointerEventData& data) {
  _currentTouch = {data.position.x, data.position.y, 0};
  // A finger at or below the anchor becomes the new anchor, so the reading is 0 there.
  if (_currentTouch.y <= _firstTouch.y) _firstTouch = _currentTouch;
  _currentDelta = engine::Distance(_firstTouch, _currentTouch);
  // The anchor trails at most _maxDelta behind, so turning back lowers the reading at once: 300
  // pixels straight up moves it up 100, and coming back 50 then reads 0.75.
  if (_currentDelta > _maxDelta) {
    _firstTouch = _currentTouch - engine::Normalized(_currentTouch - _firstTouch) * _maxDelta;
    _currentDelta = _maxDelta;
  }
  OnDragging.Raise(engine::InverseLerp(0.0f, _maxDelta, _currentDelta));
}

void BabyDetector_BottleInput::OnObjectReleased(engine::PointerEventData& /*data*/) {
  _currentDelta = 0;
  OnRelease.Raise();
}

}  // namespace MiniGames::BabyDetector
