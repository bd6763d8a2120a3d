/*
 * Checks that cached world poses follow changes made higher up in the hierarchy, and that the pose
 * stamp changes only when the pose does. World positions are read before and after each change, so
 * a stale cache would show as the old value. The last test checks the local scale worked out when
 * an object gets a new parent but keeps its world pose.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/World.h"

using namespace engine;

// World poses are cached; a change anywhere above must reach every cached reader.
TEST(TransformCacheTest, ChangesAboveReachCachedWorldPoses) {
  World world;
  auto& root = world.CreateObject("root");
  auto& mid = world.CreateObject("mid", &root.transform());
  auto& leaf = world.CreateObject("leaf", &mid.transform());
  mid.transform().SetLocalPosition({1, 0, 0});
  leaf.transform().SetLocalPosition({0, 1, 0});
  // This read also fills the cache that the changes below must invalidate.
  EXPECT_EQ(leaf.transform().position(), Vector3(1, 1, 0));
  const auto stamp = leaf.transform().poseStamp();

  struct Case {
    const char* what;
    std::function<void()> change;
    Vector3 expected;
  };
  // The changes build on one another. After the root moves to x = 10 and turns 90 degrees about z,
  // the mid sits at (10, 1, 0) and the leaf's offset points along -x, which gives (9, 1, 0).
  // Doubling the mid's scale doubles that offset, giving x = 8. Detaching without keeping the
  // world pose leaves the bare local position.
  const Case cases[] = {
      {"root moves",
       [&] {
         root.transform().SetPosition({10, 0, 0});
       },
       {11, 1, 0}},
      {"root turns",
       [&] {
         root.transform().SetLocalEulerAngles({0, 0, 90});
       },
       {9, 1, 0}},
      {"mid scales",
       [&] {
         mid.transform().SetLocalScale({2, 2, 2});
       },
       {8, 1, 0}},
      {"leaf is reparented", [&] { leaf.transform().SetParent(nullptr, false); }, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    c.change();
    // Reading after each change fills the cache again for the next one.
    const Vector3 p = leaf.transform().position();
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.what;
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.what;
    EXPECT_NEAR(p.z, c.expected.z, 1e-4f) << c.what;
  }
  EXPECT_NE(leaf.transform().poseStamp(), stamp);
}

TEST(TransformCacheTest, WritingTheSamePoseKeepsTheStamp) {
  World world;
  auto& go = world.CreateObject("o");
  go.transform().SetLocalPosition({1, 2, 3});
  const auto stamp = go.transform().poseStamp();
  go.transform().SetLocalPosition({1, 2, 3});
  EXPECT_EQ(go.transform().poseStamp(), stamp);
  go.transform().SetLocalPosition({1, 2, 4});
  EXPECT_NE(go.transform().poseStamp(), stamp);
}

// Re-parenting with the world pose kept divides each axis of the scale by the
// same axis of the new parent's.
TEST(TransformCacheTest, AReparentThatKeepsTheWorldPoseKeepsEachAxisOfTheScale) {
  struct Case {
    Vector3 parentScale;
    Vector3 childScale;
  };
  // No parent is rotated, so the axes line up and the scales divide exactly: under a parent of (2,
  // 4, 8), a child of (1, 1, 1) gets the local scale (0.5, 0.25, 0.125).
  for (const Case& c : {Case{{2, 4, 8}, {1, 1, 1}}, Case{{1, 3, 1}, {2, 2, 2}}, Case{{0.5f, 1, 2}, {1, 4, 1}}}) {
    World world;
    auto& parent = world.CreateObject("parent");
    parent.transform().SetPosition({1, 2, 3});
    parent.transform().SetLocalScale(c.parentScale);
    auto& child = world.CreateObject("child");
    child.transform().SetPosition({5, 5, 5});
    child.transform().SetLocalScale(c.childScale);
    child.transform().SetParent(&parent.transform(), true);
    const Vector3 position = child.transform().position();
    const Vector3 scale = child.transform().lossyScale();
    const Vector3 local = child.transform().localScale();
    for (int axis = 0; axis < 3; ++axis) {
      SCOPED_TRACE(axis);
      EXPECT_NEAR(position[axis], 5.0f, 1e-4f);
      EXPECT_NEAR(scale[axis], c.childScale[axis], 1e-4f);
      EXPECT_NEAR(local[axis], c.childScale[axis] / c.parentScale[axis], 1e-5f);
    }
  }
}
