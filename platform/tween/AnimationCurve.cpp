/*
 * Evaluates a curve through keys as cubic Hermite pieces, each shaped by the values and tangents
 * of its two neighbouring keys. The constructors and AddKey keep the keys in rising time with no
 * time repeated, which the binary searches and the divisions by time differences rely on.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : _keys(keys) { Sort(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) { Sort(); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  AnimationCurve c{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
  c.SetLinearTangents();
  return c;
}

// Zero tangents flatten both ends: from (0, 0) to (1, 1), time 0.25 gives 3/16 - 2/64 = 0.15625.
AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

void AnimationCurve::Sort() {
  // The sort must be stable: keys sharing a time keep their given order, so the last one given
  // wins below.
  std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  // Keep the last of keys sharing a time, as AddKey would.
  std::vector<Keyframe> unique;
  unique.reserve(_keys.size());
  for (const Keyframe& k : _keys) {
    if (!unique.empty() && unique.back().time == k.time)
      unique.back() = k;
    else
      unique.push_back(k);
  }
  _keys.swap(unique);
}

void AnimationCurve::AddKey(Keyframe key) {
  auto it =
      std::lower_bound(_keys.begin(), _keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
  if (it != _keys.end() && it->time == key.time)
    *it = key;
  else
    _keys.insert(it, key);
}

// Each inner tangent becomes the slope to that neighbour: keys (0, 0) and (2, 4) both get 2 on the
// facing sides. The first key's inTangent and the last key's outTangent stay as they were.
void AnimationCurve::SetLinearTangents() {
  for (std::size_t i = 0; i < _keys.size(); ++i) {
    if (i > 0) {
      const Keyframe& a = _keys[i - 1];
      _keys[i].inTangent = (_keys[i].value - a.value) / (_keys[i].time - a.time);
    }
    if (i + 1 < _keys.size()) {
      const Keyframe& b = _keys[i + 1];
      _keys[i].outTangent = (b.value - _keys[i].value) / (b.time - _keys[i].time);
    }
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // Outside the keys the curve holds its end values, and a single key gives a constant.
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // A time equal to an inner key's makes that key the left neighbour, so s is 0 and its value is
  // returned.
  auto next = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  // An infinite tangent on either facing side makes a step: the left value holds until the right
  // key's time.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float dt = b.time - a.time;
  const float s = (time - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are value per unit of time while s runs from 0 to 1, so dt scales them to the piece's
  // width.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
