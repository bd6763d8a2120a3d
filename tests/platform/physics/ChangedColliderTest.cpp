// Colliders changed between two queries or steps: the physics system refreshes
// only the colliders that told it they changed, so each kind of change must
// reach it, and the answer must be the one a fresh world would give.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/physics/PhysicsTestSupport.h"

namespace {

using namespace engine;
using namespace physics_test;

// A row of 32 static unit boxes along x (every 2 units, at z 10) that fills the
// static tree, and the box under test, "target", at x 100, z 10.
struct Row {
  World world;
  PhysicsSystem& physics = world.Get<PhysicsSystem>();
  GameObject& target = MakeObject(world, "target", {100, 0, 10});
  BoxCollider& box = AddBox(target, {1, 1, 1});
  Row() {
    for (int i = 0; i < 32; ++i)
      AddBox(MakeObject(world, "row" + std::to_string(i), {2.0f * float(i), 0, 10}), {1, 1, 1});
  }
  // What a ray along +z at x meets first, and how far.
  std::string CastAt(float x, float* distance = nullptr) const {
    RaycastHit hit;
    if (!physics.Raycast(Ray{{x, 0, 0}, {0, 0, 1}}, hit)) return "none";
    if (distance) *distance = hit.distance;
    return hit.collider->gameObject().name();
  }
  std::vector<std::string> OverlapAt(Vector3 at, float radius) const {
    std::vector<std::string> names;
    for (Collider* c : physics.OverlapSphere(at, radius)) names.push_back(c->gameObject().name());
    return names;
  }
};

TEST(ChangedColliderTest, AQueryAfterAChangeAnswersAsAFreshWorldWould) {
  struct Case {
    const char* name;
    std::function<void(Row&)> change;
    float castX;
    const char* expected;
    float distance;  // checked when something is hit
  };
  const Case cases[] = {
      {"moved by hand",
       [](Row& r) {
         r.target.transform().SetPosition({101, 0, 7});
       },
       101, "target", 6.5f},
      {"moved by hand, old place empty",
       [](Row& r) {
         r.target.transform().SetPosition({101, 0, 7});
       },
       100, "none", 0},
      {"moved with its parent",
       [](Row& r) {
         GameObject& parent = MakeObject(r.world, "parent", {0, 0, 0});
         r.target.transform().SetParent(&parent.transform());
         r.CastAt(100);
         parent.transform().SetPosition({5, 0, -4});
       },
       105, "target", 5.5f},
      {"resized",
       [](Row& r) {
         r.box.size = {1, 1, 5};
       },
       100, "target", 7.5f},
      {"grown sideways into a neighbour's lane",
       [](Row& r) {
         r.box.size = {7, 1, 1};
       },
       103.4f, "target", 9.5f},
      {"centre moved",
       [](Row& r) {
         r.box.center = {0, 0, -3};
       },
       100, "target", 6.5f},
      {"scaled",
       [](Row& r) {
         r.target.transform().SetLocalScale({1, 1, 3});
       },
       100, "target", 8.5f},
      {"disabled", [](Row& r) { r.box.SetEnabled(false); }, 100, "none", 0},
      {"object deactivated", [](Row& r) { r.target.SetActive(false); }, 100, "none", 0},
      {"moved onto the row",
       [](Row& r) {
         r.target.transform().SetPosition({4, 0, 6});
       },
       4, "target", 5.5f},
      {"moved, then its bounds read before the cast",
       [](Row& r) {
         r.target.transform().SetPosition({101, 0, 7});
         (void)r.box.bounds();
       },
       101, "target", 6.5f},
      {"resized, then its bounds read before the cast",
       [](Row& r) {
         r.box.size = {1, 1, 5};
         (void)r.box.bounds();
       },
       100, "target", 7.5f},
      {"re-parented under a moved kinematic body",
       [](Row& r) {
         GameObject& carrier = MakeObject(r.world, "carrier", {0, 0, 0});
         AddKinematic(carrier);
         carrier.transform().SetPosition({-3, 0, -2});
         r.target.transform().SetParent(&carrier.transform(), false);
       },
       97, "target", 7.5f},
      {"a body's collider re-parented out onto a static place",
       [](Row& r) {
         GameObject& carrier = MakeObject(r.world, "carrier", {50, 0, 0});
         AddKinematic(carrier);
         r.target.transform().SetParent(&carrier.transform(), false);
         r.CastAt(150);
         r.target.transform().SetParent(nullptr, false);
         r.target.transform().SetPosition({101, 0, 3});
       },
       101, "target", 2.5f},
  };
  for (const auto& c : cases) {
    for (const bool stepBetween : {false, true}) {
      Row row;
      row.CastAt(100);  // the first cast builds what later ones reuse
      c.change(row);
      if (stepBetween) row.world.Step(kDt);
      float distance = -1;
      const std::string found = row.CastAt(c.castX, &distance);
      EXPECT_EQ(found, c.expected) << c.name << (stepBetween ? " (a step between)" : "");
      if (found != "none") {
        EXPECT_FLOAT_EQ(distance, c.distance) << c.name;
      }
    }
  }
}

TEST(ChangedColliderTest, OverlapsFollowMovedAndResizedStatics) {
  Row row;
  EXPECT_EQ(row.OverlapAt({100, 0, 10}, 0.2f), std::vector<std::string>{"target"});
  row.target.transform().SetPosition({0, 0, 14});
  EXPECT_EQ(row.OverlapAt({100, 0, 10}, 0.2f), std::vector<std::string>{});
  EXPECT_EQ(row.OverlapAt({0, 0, 12.5f}, 0.2f), std::vector<std::string>{}) << "between row0 and the target";
  row.box.size = {1, 1, 4};
  EXPECT_EQ(row.OverlapAt({0, 0, 12.5f}, 0.2f), std::vector<std::string>{"target"});
  EXPECT_EQ(row.OverlapAt({0, 0, 11}, 1.1f), (std::vector<std::string>{"target", "row0"}));
}

// A static collider moved many times (past the point where its tree is built
// anew) is found at each place, and the other statics stay where they are.
TEST(ChangedColliderTest, AStaticMovedEveryStepIsFoundAtEachPlace) {
  Row row;
  for (int i = 0; i < 80; ++i) {
    const float x = 1.0f + 2.0f * float(i % 31);
    row.target.transform().SetPosition({x, 0, 5});
    row.world.Step(kDt);
    ASSERT_EQ(row.CastAt(x), "target") << "step " << i;
    ASSERT_EQ(row.CastAt(x - 1), "row" + std::to_string(i % 31)) << "step " << i;
  }
}

// A kinematic trigger meets a static moved by hand onto it on the next step, and
// leaves it when the static is moved away or shrunk.
TEST(ChangedColliderTest, TriggersMeetStaticsWhereTheyNowAre) {
  Row row;
  std::vector<std::string> log;
  GameObject& probe = MakeObject(row.world, "probe", {0, 5, 0});
  AddBox(probe, {1, 1, 1}, true);
  AddKinematic(probe);
  probe.AddComponent<Recorder>(&log);
  StepFrames(row.world, 2);
  EXPECT_EQ(log, std::vector<std::string>{});
  row.target.transform().SetPosition({0.9f, 5, 0});
  row.world.Step(kDt);
  EXPECT_EQ(log, std::vector<std::string>{"probe TriggerEnter target"});
  log.clear();
  row.box.size = {0.1f, 0.1f, 0.1f};
  row.world.Step(kDt);
  EXPECT_EQ(log, std::vector<std::string>{"probe TriggerExit target"});
  log.clear();
  row.box.size = {1, 1, 1};
  row.world.Step(kDt);
  row.target.transform().SetPosition({50, 5, 0});
  row.world.Step(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"probe TriggerEnter target", "probe TriggerExit target"}));
}

}  // namespace
