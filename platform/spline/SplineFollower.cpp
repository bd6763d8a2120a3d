/*
 * Moves its object by changing a percent of the path and then writing the matching position to the
 * transform. Each Update steps towards the clip end that the sign of the speed selects, and _atEnd
 * keeps a resting follower from raising onEndReached again.
 */
#include "platform/spline/SplineFollower.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace engine::spline {

void SplineFollower::SetClipRange(double from, double to) {
  _clipFrom = ClampPercent(from);
  // An end below the start is raised to it, so (0.6, 0.2) parks the follower at 0.6.
  _clipTo = std::max(_clipFrom, ClampPercent(to));
  SetPercent(_percent);
}

void SplineFollower::SetPercent(double percent) {
  _percent = std::clamp(ClampPercent(percent), _clipFrom, _clipTo);
  // Rearms the event: a follower placed right on its goal raises it in the next moving Update.
  _atEnd = false;
  Place();
}

void SplineFollower::Start() { Place(); }

void SplineFollower::Update() {
  const SplinePath* path = spline.Get();
  if (!follow || !path || followSpeed == 0.0f) return;
  const double goal = followSpeed > 0 ? _clipTo : _clipFrom;
  if (_percent == goal) {
    if (!_atEnd) {
      _atEnd = true;
      onEndReached.Raise();
    }
    return;
  }
  _percent = std::clamp(path->Travel(_percent, followSpeed * Time::deltaTime()), _clipFrom, _clipTo);
  Place();
  // Exact comparison works because the clamp returns the bound itself once a step reaches or
  // passes it.
  if (_percent == goal) {
    _atEnd = true;
    onEndReached.Raise();
  }
}

void SplineFollower::Place() {
  const SplinePath* path = spline.Get();
  if (!path || path->points.empty()) return;
  transform().SetPosition(path->EvaluatePosition(_percent));
  if (!applyRotation) return;
  const Vector3 direction = path->EvaluateDirection(_percent);
  // A path without length gives a zero direction, so the object keeps its rotation.
  if (glm::length(direction) > 0) transform().SetRotation(LookRotation(direction));
}

}  // namespace engine::spline
