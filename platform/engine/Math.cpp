/*
 * Implements rotation, scalar and vector helpers on top of glm. Angles enter and leave in degrees
 * and become radians only around the trigonometric calls. Several degenerate inputs, such as a
 * zero axis or an empty range, get a neutral value instead of a division by zero. The angle
 * helpers reduce to DeltaAngle and Repeat, and RotateTowards goes through Angle and
 * SlerpUnclamped. Nothing is kept between calls: the smoothing functions carry their state in the
 * caller's velocity, which must be passed back in on the next step.
 */
#include "platform/engine/Math.h"

#include <algorithm>
#include <climits>

namespace engine {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

// Wraps into [0, 360); the float conversion can round 359.99999... up to 360.
float WrapDegrees(double deg) {
  // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
  double w = std::fmod(deg, 360.0);
  if (w < 0.0) w += 360.0;
  float f = static_cast<float>(w);
  if (f >= 360.0f) f = 0.0f;
  return f;
}

int SaturateToInt(double v) {
  // NaN would fail both comparisons below, and casting it to int is undefined, so it is handled
  // first.
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

// Any unit vector perpendicular to the unit vector v.
Vector3 AnyPerpendicular(Vector3 v) {
  // Crossing with a nearly parallel axis gives a vector too short to normalise well, so a v close
  // to the X axis uses Y instead.
  Vector3 axis = std::abs(v.x) < 0.9f ? kRight : kUp;
  return glm::normalize(glm::cross(v, axis));
}
}  // namespace

bool operator==(const Color& x, const Color& y) {
  const float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// ---- Rotations -------------------------------------------------------------------

Quaternion Euler(Vector3 degrees) {
  const Quaternion qx = glm::angleAxis(static_cast<float>(degrees.x * kDegToRad), kRight);
  const Quaternion qy = glm::angleAxis(static_cast<float>(degrees.y * kDegToRad), kUp);
  const Quaternion qz = glm::angleAxis(static_cast<float>(degrees.z * kDegToRad), kForward);
  return qy * qx * qz;
}

Vector3 EulerAngles(Quaternion qf) {
  // Work in double from the rotation matrix of R = Ry * Rx * Rz:
  //   m12 = -sin x, m10 = cos x sin z, m11 = cos x cos z, m02 = sin y cos x, m22 = cos y cos x.
  double w = qf.w, x = qf.x, y = qf.y, z = qf.z;
  // Dividing by the length keeps drift from unit length out of the matrix terms; a zero or
  // non-finite quaternion reads as no rotation.
  const double n = std::sqrt(w * w + x * x + y * y + z * z);
  if (n < 1e-30 || !std::isfinite(n)) return kZero;
  w /= n, x /= n, y /= n, z /= n;
  const double m00 = 1.0 - 2.0 * (y * y + z * z);
  const double m02 = 2.0 * (x * z + w * y);
  const double m10 = 2.0 * (x * y + w * z);
  const double m11 = 1.0 - 2.0 * (x * x + z * z);
  const double m12 = 2.0 * (y * z - w * x);
  const double m20 = 2.0 * (x * z - w * y);
  const double m22 = 1.0 - 2.0 * (x * x + y * y);

  // The root is not negative, so x lands within 90 degrees of zero and the other angles absorb the
  // rest: Euler(100, 0, 0) reads back as (80, 180, 180).
  const double cosX = std::sqrt(m10 * m10 + m11 * m11);
  double ex, ey, ez;
  // Within ~0.006 degrees of the pole the y/z split is float noise: fold it all into y.
  if (cosX < 1e-4) {
    // m12 is -sin x, so a negative value means +90; the -90 case leaves as 270 after wrapping.
    ex = m12 < 0.0 ? 90.0 : -90.0;
    ez = 0.0;
    // With z = 0 the first column is (cos y, 0, -sin y).
    ey = std::atan2(-m20, m00) * kRadToDeg;
  } else {
    // atan2 rather than asin keeps x well conditioned close to the pole.
    ex = std::atan2(-m12, cosX) * kRadToDeg;
    ey = std::atan2(m02, m22) * kRadToDeg;
    ez = std::atan2(m10, m11) * kRadToDeg;
  }
  return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
  const float len = glm::length(axis);
  if (len < 1e-20f || !std::isfinite(len)) return kIdentity;
  return glm::angleAxis(static_cast<float>(degrees * kDegToRad), axis / len);
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 f = Normalized(from), t = Normalized(to);
  if (f == kZero || t == kZero) return kIdentity;
  const float d = glm::dot(f, t);
  if (d >= 1.0f - 1e-6f) return kIdentity;
  // Opposite directions leave both 1 + d and the cross product near zero, so the half-way formula
  // has no axis; any perpendicular serves for a half turn.
  if (d <= -1.0f + 1e-6f) return glm::angleAxis(static_cast<float>(kPi), AnyPerpendicular(f));
  // Half-way quaternion: (1 + d, f x t) normalised is the shortest arc.
  const Vector3 c = glm::cross(f, t);
  // Forward to right gives d = 0 and c = (0, 1, 0), so (1, 0, 1, 0) normalised, which is 90
  // degrees about Y.
  return glm::normalize(Quaternion(1.0f + d, c.x, c.y, c.z));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = Normalized(forward);
  if (f == kZero) return kIdentity;
  Vector3 right = glm::cross(up, f);
  const float rl = glm::length(right);
  if (rl < 1e-6f) return FromToRotation(kForward, f);
  right /= rl;
  // Recomputed because the given up need not be perpendicular to f, and quat_cast needs an
  // orthonormal basis.
  const Vector3 trueUp = glm::cross(f, right);
  return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  // glm::slerp takes the short way round and falls back to lerp for tiny angles.
  return glm::normalize(glm::slerp(a, b, t));
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
  t = Clamp01(t);
  // b and -b are the same rotation; taking the one on a's side makes the blend follow the shorter
  // arc.
  if (glm::dot(a, b) < 0.0f) b = -b;
  return glm::normalize(
      Quaternion(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
}

float Angle(Quaternion a, Quaternion b) {
  const double la = std::sqrt(static_cast<double>(glm::dot(a, a)));
  const double lb = std::sqrt(static_cast<double>(glm::dot(b, b)));
  if (la < 1e-30 || lb < 1e-30) return 0.0f;
  double d = std::abs(static_cast<double>(a.w) * b.w + static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y +
                      static_cast<double>(a.z) * b.z) /
             (la * lb);
  d = std::min(d, 1.0);
  // Angles below about 0.16 degrees read as 0, which RotateTowards treats as having arrived.
  if (d > 1.0 - 1e-6) return 0.0f;
  return static_cast<float>(2.0 * std::acos(d) * kRadToDeg);
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // At 90 degrees apart a step of 30 gives t = 1/3; the cap at 1 prevents overshoot.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

// ---- Scalars ---------------------------------------------------------------------

float InverseLerp(float a, float b, float v) {
  if (a == b) return 0.0f;
  // a may exceed b: a = 10, b = 0, v = 7.5 gives -2.5 / -10 = 0.25.
  return Clamp01((v - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  // floor wraps negatives upwards: -30 with length 360 gives -30 + 360 = 330. The clamp absorbs
  // rounding at the ends.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // With length 10, 13 folds to 10 - 3 = 7, while -3 first repeats to 17 and then folds to 3.
  return length - std::abs(t - length);
}

float DeltaAngle(float current, float target) {
  // From 350 to 10 the difference -340 repeats to 20; from 10 to 350 it is 340, which becomes -20
  // below.
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Within reach the target comes back as given: from 350 towards 10, a step of 30 returns 10 and
  // a step of 5 returns 355.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

bool Approximately(float a, float b) {
  // The absolute floor is about 9.5e-7; at magnitude 1000 the relative part allows 0.001.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kEpsilon * 8.0f);
}

int RoundToInt(float v) {
  // Every float is exact in double, so the tie test is exact. For -2.5, f is -3, which is odd, so
  // the result is -2.
  const double d = v;
  const double f = std::floor(d);
  const double frac = d - f;
  double r;
  if (frac > 0.5)
    r = f + 1.0;
  else if (frac < 0.5)
    r = f;
  else
    r = std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
  return SaturateToInt(r);
}

int FloorToInt(float v) { return SaturateToInt(std::floor(static_cast<double>(v))); }
int CeilToInt(float v) { return SaturateToInt(std::ceil(static_cast<double>(v))); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates e^-x: x = 1 gives 1 / 2.715 = 0.3683 against 0.3679.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTo = target;
  // Speed is limited by pulling the goal nearer, to at most this distance; the default infinite
  // maxSpeed leaves it where it is.
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // The approximation can step past the goal; land on it instead.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = 0.0f;
  }
  return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  // Aims at the nearest equivalent angle: from 350 to 10 it chases 370, so the result can leave
  // [0, 360).
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

// ---- Vectors ---------------------------------------------------------------------

Vector3 Normalized(Vector3 v) {
  const float len = glm::length(v);
  return len > 1e-5f ? v / len : kZero;
}

Vector2 Normalized(Vector2 v) {
  const float len = glm::length(v);
  return len > 1e-5f ? v / len : Vector2{0.0f, 0.0f};
}

Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
  const Vector3 da = a / la, db = b / lb;
  const float length = la + (lb - la) * t;
  const float d = Clamp(glm::dot(da, db), -1.0f, 1.0f);
  // Nearly parallel directions have a cross product too small to give a reliable axis, so they are
  // blended directly.
  if (d > 1.0f - 1e-6f) return Normalized(LerpUnclamped(da, db, t)) * length;
  const Vector3 axis = d < -1.0f + 1e-6f ? AnyPerpendicular(da) : glm::normalize(glm::cross(da, db));
  const float theta = std::acos(d);
  // Halfway from (2, 0, 0) to (0, 0, 4) is 45 degrees round at length 3, about (2.12, 0, 2.12).
  return glm::angleAxis(theta * t, axis) * da * length;
}

Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  const Vector2 diff = target - current;
  const float dist = glm::length(diff);
  if (dist == 0.0f || (maxDistanceDelta >= 0.0f && dist <= maxDistanceDelta)) return target;
  return current + diff / dist * maxDistanceDelta;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 diff = target - current;
  const float dist = glm::length(diff);
  if (dist == 0.0f || (maxDistanceDelta >= 0.0f && dist <= maxDistanceDelta)) return target;
  return current + diff / dist * maxDistanceDelta;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector3 originalTo = target;
  Vector3 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float sqrLen = glm::dot(change, change);
  // Limits the length rather than each component, so the direction of travel is kept.
  if (sqrLen > maxChange * maxChange) change = change / std::sqrt(sqrLen) * maxChange;
  target = current - change;
  const Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  Vector3 output = target + (change + temp) * exp;
  // Positive when the output lies beyond the goal in the direction of travel: from 0 to 10, an
  // output of 11 gives 10 * 1.
  if (glm::dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    velocity = kZero;
  }
  return output;
}

float Angle(Vector3 from, Vector3 to) {
  const double denom = std::sqrt(static_cast<double>(glm::dot(from, from)) * glm::dot(to, to));
  if (denom < 1e-15) return 0.0f;
  // Rounding can push the cosine just past 1, where acos returns NaN.
  const double d = std::clamp(glm::dot(from, to) / denom, -1.0, 1.0);
  return static_cast<float>(std::acos(d) * kRadToDeg);
}

float Angle(Vector2 from, Vector2 to) { return Angle(Vector3{from, 0.0f}, Vector3{to, 0.0f}); }

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // Sign(0) is 1, so exactly opposite vectors give +180 whichever way the axis points.
  return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

float SignedAngle(Vector2 from, Vector2 to) { return Angle(from, to) * Sign(from.x * to.y - from.y * to.x); }

Vector3 Project(Vector3 v, Vector3 onNormal) {
  const float sqr = glm::dot(onNormal, onNormal);
  if (sqr < kEpsilon) return kZero;
  // Dividing by the squared length lets onNormal have a non-unit length: (3, 4, 0) onto (2, 0, 0)
  // gives 6 / 4 = 1.5, hence (3, 0, 0).
  return onNormal * (glm::dot(v, onNormal) / sqr);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
  const float sqr = glm::dot(planeNormal, planeNormal);
  if (sqr < kEpsilon) return v;
  return v - planeNormal * (glm::dot(v, planeNormal) / sqr);
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
  const float sqr = glm::dot(v, v);
  if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
  return v;
}

}  // namespace engine
