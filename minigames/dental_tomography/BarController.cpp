/*
 * Places a gauge's arrow for a given angle and tests on each update whether it stands in the
 * target window. Init must set the range before MoveArrow can map an angle. Update reads the
 * arrow's position back, so IsTriggered reflects a move only after the next Update.
 */
#include "minigames/dental_tomography/BarController.h"

#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts {

void BarController::Init(float minVal, float maxVal, float currVal) {
  _minVal = minVal;
  _maxVal = maxVal;
  _isTriggered = false;
  if (_minVal == _maxVal)
    engine::Debug::LogErrorFormat(
        "DentalTomography gauge {}: its angle range is empty ({}); the arrow stays at its low end", gameObject().name(),
        _minVal);
  MoveArrow(currVal);
}

float BarController::CalculateArrowZPosition(float currVal) const {
  // An empty range has no place to map to: the low end, without dividing by zero.
  if (_minVal == _maxVal) return _minArrowZ;
  // Linear and not clamped: with a range of -40 to 40 and the default ends, 0 gives -0.155 + 0.5 *
  // 0.33 = 0.01, and 60 lands beyond the high end.
  return _minArrowZ + (currVal - _minVal) / (_maxVal - _minVal) * (_maxArrowZ - _minArrowZ);
}

void BarController::MoveArrow(float currVal) {
  engine::GameObject* arrow = _arrow.Get();
  if (!arrow) return;
  engine::Vector3 p = arrow->transform().localPosition();
  p.z = CalculateArrowZPosition(currVal);
  arrow->transform().SetLocalPosition(p);
}

void BarController::Update() {
  const engine::GameObject* arrow = _arrow.Get();
  if (!arrow) return;
  const float z = arrow->transform().localPosition().z;
  _isTriggered = _minZ <= z && z <= _maxZ;
}

}  // namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts
