#pragma once
// A path of the spline layer: straight segments through points local to its
// object. Positions along it are percents of its arc length, 0 at the first
// point and 1 at the last, so equal steps of percent are equal distances.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine::spline {

// A percent held on a path; NaN counts as its start.
inline double ClampPercent(double t) { return std::isnan(t) ? 0.0 : std::clamp(t, 0.0, 1.0); }

class SplinePath : public Component {
 public:
  SplinePath() : Component(NoUpdates{}) {}

  // ---- set with the scene ----
  std::vector<Vector3> points;

  float Length() const;
  Vector3 EvaluatePosition(double percent) const;
  // The unit tangent; zero when the path has no length.
  Vector3 EvaluateDirection(double percent) const;
  // The percent reached after `distance` world units from `from` (negative
  // goes back), held on the path.
  double Travel(double from, float distance) const;
  // The percent of the path's point nearest to `worldPoint`.
  double Project(Vector3 worldPoint) const;

 private:
  struct Segment {
    Vector3 a, b;
    float start;   // arc length at a
    float length;  // |b - a|
  };
  // World segments, rebuilt when the points or the transform moved.
  const std::vector<Segment>& Segments() const;
  const Segment* SegmentAt(float distance) const;

  mutable std::vector<Segment> _segments;
  mutable std::vector<Vector3> _builtFrom;
  mutable glm::mat4 _builtWith{0.0f};
  mutable float _length = 0;
};

}  // namespace engine::spline
