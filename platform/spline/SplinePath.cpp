/*
 * Measures a path of straight segments in world space and converts between percents, arc lengths
 * and positions. The queries go through Segments, which rebuilds the cached segments and the total
 * length when their inputs differ. World lengths are used, so scaling the object changes how far a
 * given distance travels in percent.
 */
#include "platform/spline/SplinePath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Transform.h"

namespace engine::spline {

const std::vector<SplinePath::Segment>& SplinePath::Segments() const {
  const glm::mat4& toWorld = transform().localToWorldMatrix();
  // The points are public and can change without notice, so copies of the points and the matrix
  // are compared on each call.
  if (_builtFrom == points && _builtWith == toWorld) return _segments;
  _builtFrom = points;
  _builtWith = toWorld;
  _segments.clear();
  _length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vector3 a = transform().TransformPoint(points[i - 1]);
    const Vector3 b = transform().TransformPoint(points[i]);
    const float length = glm::length(b - a);
    // Each start is the length summed so far: world points at 0, 3 and 5 on a line give starts 0
    // and 3, lengths 3 and 2, and a total of 5.
    _segments.push_back({a, b, _length, length});
    _length += length;
  }
  return _segments;
}

float SplinePath::Length() const {
  // Called for its refresh of _length, which would otherwise be stale after a change.
  Segments();
  return _length;
}

// The search lands one past the last start not beyond the distance, then steps back over segments
// without length. With lengths 3, 2 and 0, distance 5 steps from the end past the empty third
// segment to the second. Null comes back only for fewer than two points, which callers rule out
// first.
const SplinePath::Segment* SplinePath::SegmentAt(float distance) const {
  const std::vector<Segment>& segments = Segments();
  if (segments.empty()) return nullptr;
  // The last segment with length that starts at or before the distance.
  auto it = std::upper_bound(segments.begin(), segments.end(), distance,
                             [](float d, const Segment& s) { return d < s.start; });
  while (it != segments.begin() && (it == segments.end() || it->start > distance || it->length <= 0)) --it;
  return &*it;
}

Vector3 SplinePath::EvaluatePosition(double percent) const {
  if (points.empty()) return transform().position();
  if (points.size() == 1) return transform().TransformPoint(points.front());
  const float distance = static_cast<float>(ClampPercent(percent) * Length());
  const Segment* s = SegmentAt(distance);
  // Reached only when the whole path has no length; dividing by it would give NaN.
  if (s->length <= 0) return s->a;
  const float t = std::clamp((distance - s->start) / s->length, 0.0f, 1.0f);
  return s->a + (s->b - s->a) * t;
}

Vector3 SplinePath::EvaluateDirection(double percent) const {
  if (points.size() < 2 || Length() <= 0) return Vector3{0.0f};
  const Segment* s = SegmentAt(static_cast<float>(ClampPercent(percent) * Length()));
  return (s->b - s->a) / s->length;
}

// On a path 8 long, going 2 from 0.25 gives 0.25 + 2 / 8 = 0.5.
double SplinePath::Travel(double from, float distance) const {
  const float length = Length();
  if (length <= 0) return ClampPercent(from);
  return ClampPercent(ClampPercent(from) + static_cast<double>(distance) / length);
}

double SplinePath::Project(Vector3 worldPoint) const {
  const std::vector<Segment>& segments = Segments();
  if (segments.empty() || _length <= 0) return 0.0;
  float best = std::numeric_limits<float>::max();
  float bestDistance = 0;
  for (const Segment& s : segments) {
    float t = 0;
    // The dot product over the squared length is the fraction along the segment; clamping keeps
    // the nearest point between its ends.
    if (s.length > 0) t = std::clamp(glm::dot(worldPoint - s.a, s.b - s.a) / (s.length * s.length), 0.0f, 1.0f);
    const float away = glm::length(worldPoint - (s.a + (s.b - s.a) * t));
    // Strictly less, so of equally near points the one earliest on the path wins.
    if (away < best) {
      best = away;
      bestDistance = s.start + s.length * t;
    }
  }
  return ClampPercent(bestDistance / _length);
}

}  // namespace engine::spline
