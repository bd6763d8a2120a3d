// The narrow phase and ray tests on bare world shapes, and how colliders turn
// their transform into a world shape.
#include <gtest/gtest.h>

#include <random>

#include "platform/physics/Shapes.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

namespace {

using namespace engine;
using namespace physics_test;

// Runs tables of hand-computed overlaps, ray hits and bounds, plus seeded random shapes, through
// the geometry code. Small builders make world shapes directly, so the overlap and ray tests need
// no world; the collider tests build a world and read the shape's bounds from a posed object.
// Table rows carry a name that goes into the failure message, and one loop per test feeds the rows
// to the function under test. Lengths are compared within 1e-4, except where two ways of building
// a box must agree without tolerance.
const Vector3 kHalfUnit{0.5f, 0.5f, 0.5f};

// Half extents of 0.5 put the faces of the default box at -0.5 and 0.5 on each axis; the expected
// depths and ray distances in the tables are worked out from that.
WorldShape UnitBox(Vector3 at = kZero, Quaternion rotation = kIdentity) {
  return WorldShape::Box(at, rotation, kHalfUnit);
}
WorldShape Ball(Vector3 at, float r = 0.5f) { return WorldShape::Sphere(at, r); }
WorldShape Pill(Vector3 a, Vector3 b, float r = 0.5f) { return WorldShape::Capsule(a, b, r); }

// Checks the components one by one with non-fatal expectations, so a wrong vector shows all its
// bad components and the calling loop goes on to its next row.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& label) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << label;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << label;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << label;
}

// One row of the overlap table. In rows with overlaps false, normal and depth are mere fillers
// that the loop never reads.
struct OverlapCase {
  const char* name;
  WorldShape a, b;
  bool overlaps;
  Vector3 normal;  // from a to b, checked when overlapping
  float depth;
};

// Depth is how far the shapes reach into each other along the normal: two balls of radius 0.5 at
// distance 0.8 give 0.5 + 0.5 - 0.8 = 0.2. At distance 1 they only touch, which counts as no
// overlap. A ball centre inside the box leaves by the nearest face: from x = 0.3 it is 0.2 to the
// face plus radius 0.1, so 0.3.
TEST(ShapesTest, OverlapOfEachKindPairGivesTheSeparatingNormalAndDepth) {
  // Sine and cosine of 45 degrees, and also half the diagonal of the unit box. A box turned by 45
  // degrees reaches 0.7071 along x, but still 0.5 along its own face normal. With centres at (0.8,
  // 0.8) the diagonal overlap is 0.7071 + 0.5 - 1.1314 = 0.0757, far less than the 0.4071 along x,
  // so the diagonal must win.
  const float d45 = 0.70710678f;
  const OverlapCase cases[] = {
      {"sphere-sphere", Ball({0, 0, 0}), Ball({0.8f, 0, 0}), true, {1, 0, 0}, 0.2f},
      {"sphere-sphere touching", Ball({0, 0, 0}), Ball({1, 0, 0}), false, {}, 0},
      {"sphere-sphere apart", Ball({0, 0, 0}), Ball({0, 1.5f, 0}), false, {}, 0},
      {"sphere near box face", Ball({0.9f, 0, 0}), UnitBox(), true, {-1, 0, 0}, 0.1f},
      {"sphere off box corner", Ball({0.9f, 0.9f, 0}), UnitBox(), false, {}, 0},
      {"sphere centre inside box", Ball({0.3f, 0, 0}, 0.1f), UnitBox(), true, {-1, 0, 0}, 0.3f},
      {"box then sphere", UnitBox(), Ball({0, 0, -0.9f}), true, {0, 0, -1}, 0.1f},
      {"boxes side by side", UnitBox(), UnitBox({0.8f, 0, 0}), true, {1, 0, 0}, 0.2f},
      {"boxes stacked", UnitBox(), UnitBox({0.1f, 0.95f, 0}), true, {0, 1, 0}, 0.05f},
      // The turned box's AABB reaches the first box, its faces do not.
      {"box turned 45 deg, apart", UnitBox(), UnitBox({1.1f, 1.1f, 0}, Euler(0, 0, 45)), false, {}, 0},
      {"box turned 45 deg, its face axis is the least overlap",
       UnitBox(),
       UnitBox({0.8f, 0.8f, 0}, Euler(0, 0, 45)),
       true,
       {d45, d45, 0},
       1.2071068f - 0.8f * 2 * d45},
      {"capsules parallel",
       Pill({0, -0.5f, 0}, {0, 0.5f, 0}),
       Pill({0.9f, -0.5f, 0}, {0.9f, 0.5f, 0}),
       true,
       {1, 0, 0},
       0.1f},
      {"capsules crossed", Pill({-1, 0, 0}, {1, 0, 0}), Pill({0, 0.9f, -1}, {0, 0.9f, 1}), true, {0, 1, 0}, 0.1f},
      {"capsules crossed apart", Pill({-1, 0, 0}, {1, 0, 0}), Pill({0, 1.1f, -1}, {0, 1.1f, 1}), false, {}, 0},
      {"sphere on capsule end", Ball({0, 1.9f, 0}), Pill({0, -1, 0}, {0, 1, 0}), true, {0, -1, 0}, 0.1f},
      {"sphere beside capsule", Ball({0.9f, 0.3f, 0}), Pill({0, -1, 0}, {0, 1, 0}), true, {-1, 0, 0}, 0.1f},
      {"capsule lying on box", Pill({-1, 0.9f, 0}, {1, 0.9f, 0}), UnitBox(), true, {0, -1, 0}, 0.1f},
      {"capsule above box", Pill({-1, 1.1f, 0}, {1, 1.1f, 0}), UnitBox(), false, {}, 0},
      {"capsule core into box", Pill({0, 0.2f, 0}, {0, 3, 0}), UnitBox(), true, {0, -1, 0}, 0.8f},
      {"box then capsule", UnitBox(), Pill({-1, 0.9f, 0}, {1, 0.9f, 0}), true, {0, 1, 0}, 0.1f},
      {"capsule past box edge", Pill({0.9f, 0.9f, -1}, {0.9f, 0.9f, 1}), UnitBox(), false, {}, 0},
  };
  for (const auto& c : cases) {
    ShapeContact contact;
    EXPECT_EQ(OverlapShapes(c.a, c.b, &contact), c.overlaps) << c.name;
    // The contact argument may be left out; the yes or no must not depend on whether it is given.
    EXPECT_EQ(OverlapShapes(c.a, c.b), c.overlaps) << c.name << " (without contact)";
    if (!c.overlaps) continue;
    ExpectNear(contact.normal, c.normal, 1e-4f, c.name);
    EXPECT_NEAR(contact.depth, c.depth, 1e-4f) << c.name;
  }
}

// An unturned box takes a short way; it must give what turning by the unit
// quaternion gives (here forced by a negative zero, which turns nothing).
TEST(ShapesTest, AnUnturnedBoxIsTheBoxTurnedByNothing) {
  // Besides a plain cube, the rows cover a zero, a negative, a tiny and a huge half extent, where
  // a shortcut could differ in sign or rounding. The x values all differ, so printing h.x is
  // enough to tell which row failed.
  const Vector3 halves[] = {{0.5f, 0.5f, 0.5f}, {0, 2, 3}, {-1, 0.25f, 1e-30f}, {1e30f, 1, 1}};
  for (const Vector3 h : halves) {
    const Vector3 at{1.5f, -2, 7};
    const WorldShape fast = WorldShape::Box(at, Quaternion(1, 0, 0, 0), h);
    const WorldShape turned = WorldShape::Box(at, Quaternion(1, -0.0f, 0, 0), h);
    // No tolerance here: both ways must round alike. A zero and a negative zero still compare
    // equal.
    EXPECT_EQ(fast.boundsMin, turned.boundsMin) << h.x;
    EXPECT_EQ(fast.boundsMax, turned.boundsMax) << h.x;
    EXPECT_EQ(fast.halfExtents, turned.halfExtents) << h.x;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fast.axes[i], turned.axes[i]) << h.x;
  }
}

// Draws 600 pairs from a fixed seed, so a failing case number can be run again. Both argument
// orders must agree on whether the pair overlaps, and a reported contact must be good enough to
// push the shapes apart.
TEST(ShapesTest, OverlapIsSymmetricWithTheNormalReversed) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-1.5f, 1.5f), angle(0, 360), size(0.2f, 1.0f);
  // Kind 0 is a box, 1 a sphere, and anything else a capsule whose core runs the same length to
  // both sides of c.
  auto random = [&](int kind) {
    const Vector3 c{pos(rng), pos(rng), pos(rng)};
    if (kind == 0)
      return WorldShape::Box(c, Euler(angle(rng), angle(rng), angle(rng)), {size(rng), size(rng), size(rng)});
    if (kind == 1) return WorldShape::Sphere(c, size(rng));
    const Vector3 axis = Euler(angle(rng), angle(rng), angle(rng)) * kUp * size(rng);
    return WorldShape::Capsule(c - axis, c + axis, size(rng));
  };
  for (int i = 0; i < 600; ++i) {
    // The two remainders walk through all nine ordered pairs of kinds: i = 5 gives a capsule
    // against a sphere, i = 7 a sphere against a capsule.
    const WorldShape a = random(i % 3), b = random((i / 3) % 3);
    ShapeContact ab, ba;
    const bool hitAb = OverlapShapes(a, b, &ab);
    ASSERT_EQ(hitAb, OverlapShapes(b, a, &ba)) << "case " << i;
    if (!hitAb) continue;
    EXPECT_GT(ab.depth, 0) << "case " << i;
    EXPECT_NEAR(glm::length(ab.normal), 1, 1e-4f) << "case " << i;
    // Moving b out along the normal by the depth (and a bit) separates the pair.
    WorldShape moved = b;
    // The extra 0.01 keeps rounding from leaving the pair overlapping by a hair.
    const Vector3 shift = ab.normal * (ab.depth + 0.01f);
    // Centre and both segment ends take the same shift, so the check needs no branch on the kind
    // of b.
    moved.center += shift;
    moved.segment0 += shift;
    moved.segment1 += shift;
    EXPECT_FALSE(OverlapShapes(a, moved)) << "case " << i << " kinds " << int(a.kind) << "," << int(b.kind);
  }
}

// One ray against one shape. A zero normal in a row that hits means the normal is not checked.
struct RayCase {
  const char* name;
  WorldShape shape;
  Ray ray;
  float maxDistance;
  bool hits;
  float distance;
  Vector3 normal;
};

// The limit is inclusive: a face at 4.5 is hit with maxDistance 4.5 and missed with 4.4. A ray
// that starts inside a shape reports no hit, not even for the far side it leaves through.
TEST(ShapesTest, RayEntersTheNearestFaceWithinTheDistance) {
  // Core from y = -1 to 1 at z = 5 with radius 0.5: the side facing the origin lies at z = 4.5 and
  // the top at y = 1.5, so a ray going down from y = 5 travels 3.5.
  const WorldShape pill = Pill({0, -1, 5}, {0, 1, 5});
  const RayCase cases[] = {
      {"box face", UnitBox(), Ray({-5, 0, 0}, {1, 0, 0}), kInfinity, true, 4.5f, {-1, 0, 0}},
      {"box exactly at the limit", UnitBox(), Ray({-5, 0, 0}, {1, 0, 0}), 4.5f, true, 4.5f, {-1, 0, 0}},
      {"box beyond the limit", UnitBox(), Ray({-5, 0, 0}, {1, 0, 0}), 4.4f, false, 0, {}},
      {"box turned 45 deg about y, corner first",
       UnitBox({0, 0, 0}, Euler(0, 45, 0)),
       Ray({-5, 0, 0}, {1, 0, 0}),
       kInfinity,
       true,
       5 - 0.70710678f,
       {}},
      {"box from above", UnitBox({2, 0, 0}), Ray({2, 10, 0}, {0, -1, 0}), kInfinity, true, 9.5f, {0, 1, 0}},
      {"box passed by", UnitBox(), Ray({-5, 0.6f, 0}, {1, 0, 0}), kInfinity, false, 0, {}},
      {"box behind", UnitBox(), Ray({5, 0, 0}, {1, 0, 0}), kInfinity, false, 0, {}},
      {"box around the origin", UnitBox(), Ray({0.2f, 0, 0}, {1, 0, 0}), kInfinity, false, 0, {}},
      {"sphere", Ball({0, 0, 5}, 1), Ray({0, 0, 0}, {0, 0, 1}), kInfinity, true, 4, {0, 0, -1}},
      {"sphere grazed", Ball({0, 0, 5}, 1), Ray({0, 1.01f, 0}, {0, 0, 1}), kInfinity, false, 0, {}},
      {"sphere around the origin", Ball({0, 0, 0}, 1), Ray({0, 0, 0}, {0, 0, 1}), kInfinity, false, 0, {}},
      {"capsule side", pill, Ray({0, 0.5f, 0}, {0, 0, 1}), kInfinity, true, 4.5f, {0, 0, -1}},
      {"capsule end cap", pill, Ray({0, 5, 5}, {0, -1, 0}), kInfinity, true, 3.5f, {0, 1, 0}},
      {"capsule passed by", pill, Ray({0.6f, 0, 0}, {0, 0, 1}), kInfinity, false, 0, {}},
      {"capsule around the origin", pill, Ray({0, 0, 5}, {1, 0, 0}), kInfinity, false, 0, {}},
  };
  for (const auto& c : cases) {
    // No row expects -1, so a hit that leaves the distance unwritten fails.
    float distance = -1;
    Vector3 normal{0};
    EXPECT_EQ(RaycastShape(c.shape, c.ray, c.maxDistance, distance, normal), c.hits) << c.name;
    if (!c.hits) continue;
    EXPECT_NEAR(distance, c.distance, 1e-4f) << c.name;
    // The ray onto the corner of the turned box meets two faces at once, so that row leaves the
    // normal open.
    if (glm::length(c.normal) > 0) ExpectNear(normal, c.normal, 1e-4f, c.name);
  }
}

struct BoundsCase {
  const char* name;
  std::function<Collider&(GameObject&)> add;
  Vector3 position, euler, scale;
  Vector3 center, extents;
};

// Sizes are full lengths and extents are half of them: a box of {1, 2, 3} under scale 2 has
// extents {1, 2, 3}, and its centre offset of 1 becomes 2. For the capsule along x, scale {1, 2,
// 1} gives radius 0.5 * 2 = 1 and half height 4 / 2 * 1 = 2.
TEST(ShapesTest, CollidersFollowPositionRotationAndScale) {
  const BoundsCase cases[] = {
      {"box with centre offset under scale",
       [](GameObject& g) -> Collider& {
         auto& b = AddBox(g, {1, 2, 3});
         b.center = {1, 0, 0};
         return b;
       },
       {0, 0, 0},
       {0, 0, 0},
       {2, 2, 2},
       {2, 0, 0},
       {1, 2, 3}},
      {"box turned a quarter about y",
       [](GameObject& g) -> Collider& {
         return AddBox(g, {1, 2, 4});
       },
       {5, 0, 0},
       {0, 90, 0},
       {1, 1, 1},
       {5, 0, 0},
       {2, 1, 0.5f}},
      {"sphere grows by the largest scale",
       [](GameObject& g) -> Collider& { return AddSphere(g, 0.5f); },
       {1, 2, 3},
       {0, 0, 0},
       {1, 3, 1},
       {1, 2, 3},
       {1.5f, 1.5f, 1.5f}},
      {"capsule along x: radius by y and z, height by x",
       [](GameObject& g) -> Collider& {
         auto& c = g.AddComponent<CapsuleCollider>();
         c.direction = 0;
         c.radius = 0.5f;
         c.height = 4;
         return c;
       },
       {0, 0, 0},
       {0, 0, 0},
       {1, 2, 1},
       {0, 0, 0},
       {2, 1, 1}},
      {"capsule shorter than its width is a sphere",
       [](GameObject& g) -> Collider& {
         auto& c = g.AddComponent<CapsuleCollider>();
         c.radius = 1;
         c.height = 0.5f;
         return c;
       },
       {0, 0, 0},
       {0, 0, 0},
       {1, 1, 1},
       {0, 0, 0},
       {1, 1, 1}},
  };
  for (const auto& c : cases) {
    World world;
    GameObject& go = MakeObject(world, "shape", c.position);
    go.transform().SetEulerAngles(c.euler);
    go.transform().SetLocalScale(c.scale);
    // Read with no world step after the pose was set, so the bounds must follow the transform at
    // once.
    const Bounds b = c.add(go).bounds();
    ExpectNear(b.center, c.center, 1e-4f, c.name);
    ExpectNear(b.extents, c.extents, 1e-4f, c.name);
  }
}

// The parent's scale of 2 acts on both offset and radius: the child's centre lands at 10 + 1 * 2 =
// 12 and its radius becomes 1, so the point nearest to x = 20 is 12 + 1 = 13.
TEST(ShapesTest, ChildColliderTakesTheParentsPose) {
  World world;
  GameObject& parent = MakeObject(world, "parent", {10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  GameObject& child = world.CreateObject("child", &parent.transform());
  child.transform().SetLocalPosition({0, 0, 1});  // local +z turns into world +x, doubled
  auto& sphere = AddSphere(child, 0.5f);
  const Bounds b = sphere.bounds();
  ExpectNear(b.center, {12, 0, 0}, 1e-4f, "centre");
  ExpectNear(b.extents, {1, 1, 1}, 1e-4f, "extents");
  ExpectNear(sphere.ClosestPoint({20, 0, 0}), {13, 0, 0}, 1e-4f, "closest point");
}

}  // namespace
