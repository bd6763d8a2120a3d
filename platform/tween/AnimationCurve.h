#pragma once
// A keyframed curve: keys of (time, value, in and out tangents) joined by cubic
// Hermite segments, held flat before the first key and after the last. Used as
// a tween's easing, the time domain then being the tween's 0..1 fraction.
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat tangents at both ends: slow in, slow out.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  // Keys are kept sorted by time; a key at the time of another replaces it.
  void AddKey(Keyframe key);
  void AddKey(float time, float value) { AddKey(Keyframe{time, value, 0, 0}); }
  // Sets every tangent to the slope of its segment, so the curve joins the keys
  // by straight lines.
  void SetLinearTangents();

  // No keys: 0. One key: its value. An infinite tangent holds the left key's
  // value over that segment (a step).
  float Evaluate(float time) const;

  const std::vector<Keyframe>& Keys() const { return _keys; }
  bool Empty() const { return _keys.empty(); }
  void Clear() { _keys.clear(); }

 private:
  void Sort();
  std::vector<Keyframe> _keys;
};

}  // namespace engine
