/*
 * Builds boxes, spheres and capsules in world space with their bounds, then tells whether two
 * overlap and how to part them, where a ray enters one, and which of its points is nearest to a
 * given point. Overlap queries are put into kind order; pairs without a box reduce to two spheres
 * at the closest core points, while pairs with a box use box-local clamping or separating axes.
 * The pair helpers give a normal from their first shape to their second, and a caller that swapped
 * the shapes negates it. The box maths relies on unit, mutually perpendicular axes.
 */
#include "platform/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {

namespace {

using Kind = WorldShape::Kind;

// Projects p onto the segment as a fraction t of ab and clamps it, so points beyond an end get
// that end. With a = 0, b = 4 and p = 6 on one line, t = 24 / 16 = 1.5 becomes 1.
Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // A segment of almost no length would divide by nearly zero; either end will do. A capsule with
  // equal ends therefore behaves as a sphere.
  if (len2 < 1e-12f) return a;
  const float t = Clamp01(glm::dot(p - a, ab) / len2);
  return a + ab * t;
}

// Closest points between segments p1q1 and p2q2 (the classic clamped solve).
void ClosestSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2) {
  const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  constexpr float eps = 1e-12f;
  float s = 0, t = 0;
  if (a <= eps && e <= eps) {
    c1 = p1;
    c2 = p2;
    return;
  }
  if (a <= eps) {
    t = Clamp01(f / e);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= eps) {
      s = Clamp01(-c / a);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      // Parallel segments have no single best s, so it starts at 0 and the t steps below correct
      // it where needed.
      s = denom > eps ? Clamp01((b * f - c * e) / denom) : 0.0f;
      t = (b * s + f) / e;
      // Once t is pinned to an end of the second segment, the s found for the unclamped t is stale
      // and is solved again against that end.
      if (t < 0) {
        t = 0;
        s = Clamp01(-c / a);
      } else if (t > 1) {
        t = 1;
        s = Clamp01((b - c) / a);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
}

// Dot products with the axes replace an inverse rotation, which holds only while the axes are unit
// length and perpendicular.
Vector3 ToBoxLocal(const WorldShape& box, Vector3 p) {
  const Vector3 d = p - box.center;
  return {glm::dot(d, box.axes[0]), glm::dot(d, box.axes[1]), glm::dot(d, box.axes[2])};
}

Vector3 FromBoxLocal(const WorldShape& box, Vector3 l) {
  return box.center + box.axes[0] * l.x + box.axes[1] * l.y + box.axes[2] * l.z;
}

Vector3 ClosestInBox(const WorldShape& box, Vector3 p) {
  // Each local coordinate is clamped on its own: with half extents of 1, local (3, 0.5, -2)
  // becomes (1, 0.5, -1). A point already inside stays where it is, up to rounding.
  const Vector3 l = glm::clamp(ToBoxLocal(box, p), -box.halfExtents, box.halfExtents);
  return FromBoxLocal(box, l);
}

bool SphereSphere(Vector3 ca, float ra, Vector3 cb, float rb, ShapeContact* out) {
  const Vector3 d = cb - ca;
  const float r = ra + rb;
  const float dist2 = glm::dot(d, d);
  // Squared distances spare the root for misses. Equality counts as a miss, so shapes that merely
  // touch do not overlap.
  if (dist2 >= r * r) return false;
  if (out) {
    const float dist = std::sqrt(dist2);
    // Coinciding centres give no direction, so up is used rather than dividing by zero.
    out->normal = dist > 1e-6f ? d / dist : kUp;
    out->depth = r - dist;
    // The point lies midway through the overlap: radii of 1 with centres 1.5 apart give depth 0.5
    // and a point 0.75 from ca.
    out->point = ca + out->normal * (ra - out->depth * 0.5f);
  }
  return true;
}

// Sphere first, box second.
bool SphereBox(Vector3 c, float r, const WorldShape& box, ShapeContact* out) {
  const Vector3 local = ToBoxLocal(box, c);
  const Vector3 h = box.halfExtents;
  const Vector3 q = glm::clamp(local, -h, h);
  const Vector3 diff = local - q;
  const float dist2 = glm::dot(diff, diff);
  // A centre outside the box differs from its clamped copy. At almost zero difference the
  // direction would be noise, so a centre on the surface is handled as if inside.
  if (dist2 > 1e-12f) {
    if (dist2 >= r * r) return false;
    if (out) {
      const Vector3 surface = FromBoxLocal(box, q);
      const float dist = glm::length(surface - c);
      out->normal = dist > 1e-7f ? (surface - c) / dist : -box.axes[0];
      out->depth = r - dist;
      out->point = surface;
    }
    return true;
  }
  // Centre inside the box: leave through the nearest face.
  if (out) {
    int axis = 0;
    // The smallest gap to a face wins. Half extents (2, 1, 1) and local (1.5, 0.2, 0) give gaps
    // 0.5, 0.8 and 1, so the sphere leaves along x.
    float best = h.x - std::abs(local.x);
    for (int i = 1; i < 3; ++i) {
      const float gap = h[i] - std::abs(local[i]);
      if (gap < best) {
        best = gap;
        axis = i;
      }
    }
    const Vector3 outward = box.axes[axis] * (local[axis] >= 0 ? 1.0f : -1.0f);
    out->normal = -outward;
    // The centre must first travel the gap to the face and then a full radius before the whole
    // sphere is clear.
    out->depth = r + best;
    out->point = c;
  }
  return true;
}

// Half the length of the box's shadow on the axis. The axis must be unit length for the result to
// be a distance; half extents of 1 seen along a face diagonal give about 1.41.
float ProjectedRadius(const WorldShape& box, Vector3 axis) {
  return box.halfExtents.x * std::abs(glm::dot(box.axes[0], axis)) +
         box.halfExtents.y * std::abs(glm::dot(box.axes[1], axis)) +
         box.halfExtents.z * std::abs(glm::dot(box.axes[2], axis));
}

// Slab test: the stretch of the segment, from 0 at s0 to 1 at s1, is cut down by each pair of
// faces, and an empty stretch means a miss.
bool SegmentHitsBox(Vector3 s0, Vector3 s1, const WorldShape& box) {
  const Vector3 lo = ToBoxLocal(box, s0);
  const Vector3 d = s1 - s0;
  const Vector3 ld{glm::dot(d, box.axes[0]), glm::dot(d, box.axes[1]), glm::dot(d, box.axes[2])};
  float tmin = 0, tmax = 1;
  for (int i = 0; i < 3; ++i) {
    const float h = box.halfExtents[i];
    // Running parallel to this pair of faces, the segment is between them for its whole length or
    // not at all; dividing by ld[i] would blow up.
    if (std::abs(ld[i]) < 1e-9f) {
      if (std::abs(lo[i]) > h) return false;
      continue;
    }
    float t1 = (-h - lo[i]) / ld[i];
    float t2 = (h - lo[i]) / ld[i];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  return true;
}

// The segment point nearest to a box it does not touch, by alternating
// projections from a few starts (they converge to the closest pair).
Vector3 SegmentPointNearestBox(Vector3 s0, Vector3 s1, const WorldShape& box) {
  const Vector3 starts[3] = {s0, s1, ClosestOnSegment(box.center, s0, s1)};
  Vector3 best = starts[0];
  float bestDist2 = kInfinity;
  for (Vector3 p : starts) {
    for (int k = 0; k < 8; ++k) p = ClosestOnSegment(ClosestInBox(box, p), s0, s1);
    // Each start is judged by the distance it really reached, so one that has not settled after
    // eight rounds loses to a better one.
    const Vector3 d = ClosestInBox(box, p) - p;
    const float dist2 = glm::dot(d, d);
    if (dist2 < bestDist2) {
      bestDist2 = dist2;
      best = p;
    }
  }
  return best;
}

bool CapsuleBox(const WorldShape& cap, const WorldShape& box, ShapeContact* out) {
  // Most candidates are far apart: reject them with the capsule's bounding sphere first.
  if (!SphereBox(cap.center, glm::length(cap.segment1 - cap.segment0) * 0.5f + cap.radius, box, nullptr)) return false;
  // Only the bare core is tested here. If it enters the box there is no nearest-points direction,
  // and the radius plays no part in the yes or no.
  const bool coreInside = SegmentHitsBox(cap.segment0, cap.segment1, box);
  Vector3 nearest{0}, surface{0};
  float dist = 0;
  if (!coreInside) {
    nearest = SegmentPointNearestBox(cap.segment0, cap.segment1, box);
    surface = ClosestInBox(box, nearest);
    dist = glm::length(surface - nearest);
    if (dist >= cap.radius) return false;
  }
  // The answer is already settled; the axis search below only serves the contact.
  if (!out) return true;
  // Separate along the axis of least overlap among the box's faces, the core
  // crossed with them, and the nearest-points direction. Each overlap is exact
  // for its axis, so the push always separates even where the nearest points
  // are only approximate.
  const Vector3 d = box.center - cap.center;
  const Vector3 half = (cap.segment1 - cap.segment0) * 0.5f;
  float best = kInfinity;
  Vector3 bestAxis = kUp;
  auto test = [&](Vector3 axis) {
    const float len2 = glm::dot(axis, axis);
    if (len2 < 1e-6f) return;
    axis /= std::sqrt(len2);
    const float dist = glm::dot(d, axis);
    // The reach of the box, of the core and of the radius along the axis, less the distance
    // between centres, is how far the two shadows overlap.
    const float overlap = ProjectedRadius(box, axis) + std::abs(glm::dot(half, axis)) + cap.radius - std::abs(dist);
    if (overlap < best) {
      best = overlap;
      // Turned to point from the capsule to the box, as the normal must.
      bestAxis = dist < 0 ? -axis : axis;
    }
  };
  // For a tiny distance the difference of the two points is mostly rounding, so the face and cross
  // axes decide alone.
  if (!coreInside && dist > 1e-4f) test(surface - nearest);
  for (int i = 0; i < 3; ++i) test(box.axes[i]);
  for (int i = 0; i < 3; ++i) test(glm::cross(half, box.axes[i]));
  out->normal = bestAxis;
  out->depth = std::max(best, 0.0f);
  out->point = coreInside ? ClosestInBox(box, ClosestOnSegment(box.center, cap.segment0, cap.segment1)) : surface;
  return true;
}

// The box's point furthest along dir; axes nearly square to dir give the face centre.
Vector3 Support(const WorldShape& box, Vector3 dir) {
  Vector3 p = box.center;
  for (int i = 0; i < 3; ++i) {
    const float s = glm::dot(box.axes[i], dir);
    if (std::abs(s) > 1e-3f) p += box.axes[i] * (s > 0 ? box.halfExtents[i] : -box.halfExtents[i]);
  }
  return p;
}

// Separating axis test over the 15 axes; the contact takes the axis of least overlap.
bool AxisAligned(const WorldShape& box) {
  // Exact comparison is enough: boxes made with the identity rotation keep these default axes
  // untouched.
  return box.axes[0] == kRight && box.axes[1] == kUp && box.axes[2] == kForward;
}

bool BoxBox(const WorldShape& a, const WorldShape& b, ShapeContact* out) {
  const Vector3 d = b.center - a.center;
  if (!out && AxisAligned(a) && AxisAligned(b)) {
    // The separating-axis test below reduces to the world axes, with the same sums.
    for (int i = 0; i < 3; ++i)
      if (a.halfExtents[i] + b.halfExtents[i] - std::abs(d[i]) <= 0) return false;
    return true;
  }
  float bestScore = kInfinity, bestDepth = 0;
  Vector3 bestAxis = kUp;
  int bestKind = 0;  // 0 face of a, 1 face of b, 2 edge pair
  auto test = [&](Vector3 axis, int kind) {
    const float len2 = glm::dot(axis, axis);
    if (len2 < 1e-6f) return true;  // parallel edges: the face axes decide
    axis /= std::sqrt(len2);
    const float dist = glm::dot(d, axis);
    const float overlap = ProjectedRadius(a, axis) + ProjectedRadius(b, axis) - std::abs(dist);
    if (overlap <= 0) return false;
    // Edge axes must be clearly better to win, so resting faces stay faces.
    const float score = kind == 2 ? overlap * 1.05f + 1e-4f : overlap;
    if (score < bestScore) {
      bestScore = score;
      bestDepth = overlap;
      bestAxis = dist < 0 ? -axis : axis;
      bestKind = kind;
    }
    return true;
  };
  // One axis without overlap proves the boxes apart, so the cheaper face axes run before the nine
  // edge pairs.
  for (int i = 0; i < 3; ++i)
    if (!test(a.axes[i], 0)) return false;
  for (int i = 0; i < 3; ++i)
    if (!test(b.axes[i], 1)) return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (!test(glm::cross(a.axes[i], b.axes[j]), 2)) return false;
  if (out) {
    out->normal = bestAxis;
    out->depth = bestDepth;
    const Vector3 deepestOfB = Support(b, -bestAxis);
    const Vector3 deepestOfA = Support(a, bestAxis);
    // For a face contact the other box's deepest point is clamped into the box that owns the face;
    // for an edge pair the point is halfway between the two deepest points.
    if (bestKind == 0)
      out->point = ClosestInBox(a, deepestOfB);
    else if (bestKind == 1)
      out->point = ClosestInBox(b, deepestOfA);
    else
      out->point = (deepestOfA + deepestOfB) * 0.5f;
  }
  return true;
}

// Solves the quadratic with its leading term taken as 1, so dir must be unit length. From 5 units
// away straight at radius 1, b = -5, cc = 24, disc = 1 and t = 4.
bool RaySphere(Vector3 o, Vector3 dir, Vector3 c, float r, float& t) {
  const Vector3 m = o - c;
  const float b = glm::dot(m, dir);
  const float cc = glm::dot(m, m) - r * r;
  if (cc <= 0) return false;  // starts inside
  if (b > 0) return false;    // points away
  const float disc = b * b - cc;
  if (disc < 0) return false;
  t = -b - std::sqrt(disc);
  return true;
}

bool RayBox(const WorldShape& box, Vector3 o, Vector3 dir, float& t, Vector3& normal) {
  const Vector3 lo = ToBoxLocal(box, o);
  const Vector3 ld{glm::dot(dir, box.axes[0]), glm::dot(dir, box.axes[1]), glm::dot(dir, box.axes[2])};
  const Vector3 h = box.halfExtents;
  // Strict comparisons let a ray that starts exactly on a face go on and hit at distance 0 when it
  // heads inwards.
  if (std::abs(lo.x) < h.x && std::abs(lo.y) < h.y && std::abs(lo.z) < h.z) return false;
  float tmin = -kInfinity, tmax = kInfinity;
  int axis = -1;
  float sign = 1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(ld[i]) < 1e-9f) {
      if (std::abs(lo[i]) > h[i]) return false;
      continue;
    }
    float t1 = (-h[i] - lo[i]) / ld[i];
    float t2 = (h[i] - lo[i]) / ld[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tmin) {
      tmin = t1;
      axis = i;
      // Moving towards positive local coordinates, the ray enters through the negative face, so
      // the normal opposes the motion.
      sign = ld[i] > 0 ? -1.0f : 1.0f;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  // A negative tmin puts the entry behind the origin, and no axis means that no face was crossed.
  if (axis < 0 || tmax < 0 || tmin < 0) return false;
  t = tmin;
  normal = box.axes[axis] * sign;
  return true;
}

// The capsule is taken as an open cylinder plus a sphere at each end, and the earliest entry wins.
// The start-inside test must cover the whole capsule first, as a start inside the cylinder may be
// outside both spheres.
bool RayCapsule(const WorldShape& cap, Vector3 o, Vector3 dir, float& t, Vector3& normal) {
  const Vector3 a = cap.segment0, b = cap.segment1;
  const float r = cap.radius;
  {
    const Vector3 d = o - ClosestOnSegment(o, a, b);
    if (glm::dot(d, d) <= r * r) return false;
  }
  float best = kInfinity;
  const Vector3 ab = b - a;
  const float len = glm::length(ab);
  if (len > 1e-6f) {
    const Vector3 u = ab / len;
    const Vector3 m = o - a;
    // Removing the part along the core leaves a ray against a circle. When nearly nothing remains,
    // the ray runs along the core and only the end spheres can be hit.
    const Vector3 dPerp = dir - u * glm::dot(dir, u);
    const Vector3 mPerp = m - u * glm::dot(m, u);
    const float qa = glm::dot(dPerp, dPerp);
    const float qb = glm::dot(mPerp, dPerp);
    const float qc = glm::dot(mPerp, mPerp) - r * r;
    const float disc = qb * qb - qa * qc;
    if (qa > 1e-12f && disc >= 0) {
      const float tc = (-qb - std::sqrt(disc)) / qa;
      const float s = glm::dot(m + dir * tc, u);
      // Hits beyond either end of the core belong to the spheres, not to the endless cylinder.
      if (tc >= 0 && s >= 0 && s <= len) best = tc;
    }
  }
  float ts;
  if (RaySphere(o, dir, a, r, ts)) best = std::min(best, ts);
  if (RaySphere(o, dir, b, r, ts)) best = std::min(best, ts);
  if (best == kInfinity) return false;
  t = best;
  const Vector3 p = o + dir * t;
  normal = Normalized(p - ClosestOnSegment(p, a, b));
  return true;
}

}  // namespace

WorldShape WorldShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
  WorldShape s;
  s.kind = Kind::Box;
  s.center = center;
  // Most boxes are not turned: then the axes are the unit axes and the bounds the
  // half extents, bit for bit what the turning below gives.
  const Quaternion identity(1, 0, 0, 0);
  const Vector3 h = glm::abs(halfExtents);
  // The bitwise match also sends a rotation with a -0 component down the general path. Infinite
  // extents must go there too, since 0 times infinity is NaN in the sum below and the shortcut
  // would differ.
  if (std::memcmp(&rotation, &identity, sizeof rotation) == 0 && std::isfinite(h.x) && std::isfinite(h.y) &&
      std::isfinite(h.z)) {
    s.halfExtents = h;
    s.boundsMin = center - h;
    s.boundsMax = center + h;
    return s;
  }
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  s.axes[0] = m[0];
  s.axes[1] = m[1];
  s.axes[2] = m[2];
  s.halfExtents = glm::abs(halfExtents);
  Vector3 e{0};
  // Each world extent sums what every turned axis contributes. Half extents 2 and 1 turned 45
  // degrees in their plane reach about 1.41 + 0.71 = 2.12 along both world axes.
  for (int i = 0; i < 3; ++i) e += glm::abs(s.axes[i]) * s.halfExtents[i];
  s.boundsMin = center - e;
  s.boundsMax = center + e;
  return s;
}

WorldShape WorldShape::Sphere(Vector3 center, float radius) {
  WorldShape s;
  s.kind = Kind::Sphere;
  s.center = center;
  s.radius = std::abs(radius);
  s.boundsMin = center - Vector3(s.radius);
  s.boundsMax = center + Vector3(s.radius);
  return s;
}

WorldShape WorldShape::Capsule(Vector3 end0, Vector3 end1, float radius) {
  WorldShape s;
  s.kind = Kind::Capsule;
  s.center = (end0 + end1) * 0.5f;
  s.segment0 = end0;
  s.segment1 = end1;
  s.radius = std::abs(radius);
  s.boundsMin = glm::min(end0, end1) - Vector3(s.radius);
  s.boundsMax = glm::max(end0, end1) + Vector3(s.radius);
  return s;
}

bool OverlapShapes(const WorldShape& a, const WorldShape& b, ShapeContact* contact) {
  // Handle each unordered kind pair once: swap into kind order and flip the normal back.
  if (static_cast<int>(a.kind) > static_cast<int>(b.kind)) {
    // The swapped call is already in order, so this recurses once at most. Depth and point need no
    // change, only the normal has a direction.
    const bool hit = OverlapShapes(b, a, contact);
    if (hit && contact) contact->normal = -contact->normal;
    return hit;
  }
  switch (a.kind) {
    case Kind::Box:
      switch (b.kind) {
        case Kind::Box:
          return BoxBox(a, b, contact);
        case Kind::Sphere: {
          const bool hit = SphereBox(b.center, b.radius, a, contact);
          if (hit && contact) contact->normal = -contact->normal;
          return hit;
        }
        case Kind::Capsule: {
          const bool hit = CapsuleBox(b, a, contact);
          if (hit && contact) contact->normal = -contact->normal;
          return hit;
        }
      }
      break;
    case Kind::Sphere:
      if (b.kind == Kind::Sphere) return SphereSphere(a.center, a.radius, b.center, b.radius, contact);
      // The core point nearest to the sphere's centre stands in for the whole capsule.
      return SphereSphere(a.center, a.radius, ClosestOnSegment(a.center, b.segment0, b.segment1), b.radius, contact);
    case Kind::Capsule: {
      Vector3 ca, cb;
      ClosestSegmentSegment(a.segment0, a.segment1, b.segment0, b.segment1, ca, cb);
      return SphereSphere(ca, a.radius, cb, b.radius, contact);
    }
  }
  return false;
}

bool RaycastShape(const WorldShape& shape, const Ray& ray, float maxDistance, float& distance, Vector3& normal) {
  // Written as a negation so that NaN is rejected along with negative distances.
  if (!(maxDistance >= 0)) return false;
  const Vector3 dir = Normalized(ray.direction);
  if (glm::dot(dir, dir) == 0) return false;
  float t = 0;
  Vector3 n{0};
  bool hit = false;
  switch (shape.kind) {
    case Kind::Box:
      hit = RayBox(shape, ray.origin, dir, t, n);
      break;
    case Kind::Sphere:
      hit = RaySphere(ray.origin, dir, shape.center, shape.radius, t);
      if (hit) n = Normalized(ray.origin + dir * t - shape.center);
      break;
    case Kind::Capsule:
      hit = RayCapsule(shape, ray.origin, dir, t, n);
      break;
  }
  // The unit direction makes t a world distance. The outputs are written only after this check, so
  // a miss leaves the caller's values alone.
  if (!hit || t > maxDistance) return false;
  distance = t;
  normal = n;
  return true;
}

Vector3 ClosestPointOnShape(const WorldShape& shape, Vector3 point) {
  switch (shape.kind) {
    case Kind::Box:
      return ClosestInBox(shape, point);
    case Kind::Sphere: {
      const Vector3 d = point - shape.center;
      if (glm::dot(d, d) <= shape.radius * shape.radius) return point;
      // Reached only when d is longer than the radius, so there is a direction to normalise.
      return shape.center + Normalized(d) * shape.radius;
    }
    case Kind::Capsule: {
      const Vector3 q = ClosestOnSegment(point, shape.segment0, shape.segment1);
      const Vector3 d = point - q;
      if (glm::dot(d, d) <= shape.radius * shape.radius) return point;
      return q + Normalized(d) * shape.radius;
    }
  }
  return point;
}

}  // namespace engine
