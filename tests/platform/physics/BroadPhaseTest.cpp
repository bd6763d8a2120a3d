// The broad phase (static tree, sweep of the bodies) against a test of every
// pair, on the layouts that once made it quadratic; and the cached shapes of
// static colliders that are moved or resized.
#include <gtest/gtest.h>

#include <random>

#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

namespace {

using namespace engine;
using namespace physics_test;

// Column keeps neighbours 0.8 apart on y while they nearly coincide on x and z, and OnePoint
// stacks all shapes on one spot, so no axis can tell them apart there.
enum class Layout { Scattered, Column, Grid, OnePoint };

// The world owns the colliders; the pointers here are borrowed, and withBody[i] belongs to
// colliders[i].
struct Scene {
  World world;
  std::vector<Collider*> colliders;
  std::vector<bool> withBody;

  Scene(Layout layout, int n) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> jitter(-0.4f, 0.4f), size(0.3f, 1.4f);
    for (int i = 0; i < n; ++i) {
      Vector3 at;
      switch (layout) {
        case Layout::Scattered:
          at = {jitter(rng) * 15, jitter(rng) * 15, jitter(rng) * 3};
          break;
        case Layout::Column:
          at = {jitter(rng) * 0.1f, 0.8f * float(i), 0};
          break;
        case Layout::Grid:
          // Twelve to a row: i = 25 lands in column 1 of row 2, at (0.9, 1.8, 0).
          at = {0.9f * float(i % 12), 0.9f * float(i / 12), 0};
          break;
        case Layout::OnePoint:
          at = {0, 0, 0};
          break;
      }
      GameObject& go = MakeObject(world, "c", at);
      // Bodies go to every third object and spheres to every odd one, so boxes and spheres both
      // occur with and without a body.
      const bool body = i % 3 == 0;
      if (body) AddKinematic(go);
      colliders.push_back(i % 2 ? static_cast<Collider*>(&AddSphere(go, size(rng) * 0.5f, true))
                                : &AddBox(go, {size(rng), size(rng), size(rng)}, true));
      withBody.push_back(body);
    }
  }

  // Pairs that report: overlapping, with a body on at least one side.
  std::size_t EveryPair() const {
    // Shapes are computed afresh from the current transforms and fields, so the count owes nothing
    // to the tree or the sweep it is compared with.
    std::vector<WorldShape> shapes;
    for (Collider* c : colliders) shapes.push_back(c->ComputeWorldShape());
    std::size_t n = 0;
    // Starting j after i counts each pair once; 150 shapes make 11175 pairs.
    for (std::size_t i = 0; i < shapes.size(); ++i)
      for (std::size_t j = i + 1; j < shapes.size(); ++j)
        n += (withBody[i] || withBody[j]) && OverlapShapes(shapes[i], shapes[j]);
    return n;
  }
};

TEST(BroadPhaseTest, FindsThePairsATestOfEveryPairFindsOnEveryLayout) {
  for (Layout layout : {Layout::Scattered, Layout::Column, Layout::Grid, Layout::OnePoint}) {
    Scene scene(layout, 150);
    auto& physics = scene.world.Get<PhysicsSystem>();
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> step(-0.3f, 0.3f);
    // Round 0 checks the layout as built, later rounds check it after the moves. The first moves
    // take the even indices, statics and bodies alike; the second take every third, which are just
    // the ones with bodies.
    for (int round = 0; round < 3; ++round) {
      scene.world.Step(kDt);
      EXPECT_EQ(physics.activePairCount(), scene.EveryPair()) << "layout " << int(layout) << " round " << round;
      // Statics move too, now and then: the tree follows.
      for (std::size_t i = 0; i < scene.colliders.size(); i += round + 2)
        scene.colliders[i]->transform().Translate({step(rng), step(rng), 0}, true);
    }
  }
}

TEST(BroadPhaseTest, AStaticColliderMovedOrResizedIsSeenAtOnce) {
  World world;
  std::vector<std::string> log;
  GameObject& wall = MakeObject(world, "wall", {10, 0, 0});
  BoxCollider& box = AddBox(wall, {1, 1, 1});
  GameObject& probe = MakeObject(world, "probe", {0, 0, 0});
  AddSphere(probe, 0.5f, true);
  AddKinematic(probe);
  probe.AddComponent<Recorder>(&log);
  world.Step(kDt);
  EXPECT_TRUE(log.empty());

  // Ray casts see the move before any step.
  wall.transform().SetPosition({0, 0, 3});
  RaycastHit hit;
  // The wall's near face is at z 3.5, so the ray from z 10 travels 6.5. No step has run since the
  // move.
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 10}, {0, 0, -1}), hit));
  EXPECT_EQ(hit.collider, &box);
  EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);

  // The box now spans x 0.3 to 1.3 and the probe's sphere reaches 0.5, so they overlap.
  wall.transform().SetPosition({0.8f, 0, 0});
  world.Step(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"probe TriggerEnter wall"}));
  log.clear();
  // Shrunk, the box begins at x 0.75, past the sphere's 0.5. Nothing moved, so the exit comes only
  // if the size change itself is noticed.
  box.size = {0.1f, 0.1f, 0.1f};  // a field, not the transform
  world.Step(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"probe TriggerExit wall"}));
}

TEST(BroadPhaseTest, RaycastTiesGoToTheColliderEnabledFirstWhereverItSits) {
  World world;
  std::vector<Collider*> boxes;
  // All 40 boxes are hit at the same distance, 4.5, so only the order in which they were added can
  // decide.
  for (int i = 0; i < 40; ++i) boxes.push_back(&AddBox(MakeObject(world, "b", {0, 0, 5}), {1, 1, 1}));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider, boxes.front());
  const auto all = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_EQ(all.size(), boxes.size());
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].collider, boxes[i]);
}

}  // namespace
