// Ray casts and overlap queries against the colliders of the current world.
#include <gtest/gtest.h>

#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

namespace {

using namespace engine;
using namespace physics_test;

// Along +z from the origin: a trigger at z 5, a box on layer 8 at z 10, a
// sphere at z 15 (each 1 unit across).
struct Lane {
  // The world must stay the first member: members are initialised in declaration order, and the
  // objects below are created in it.
  World world;
  GameObject& trigger = MakeObject(world, "trigger", {0, 0, 5});
  GameObject& box = MakeObject(world, "box", {0, 0, 10});
  GameObject& sphere = MakeObject(world, "sphere", {0, 0, 15});
  Lane() {
    AddBox(trigger, {1, 1, 1}, true);
    AddBox(box, {1, 1, 1});
    box.SetLayer(8);
    AddSphere(sphere, 0.5f);
  }
};

// The near faces in a Lane lie at 4.5, 9.5 and 14.5 along this ray.
const Ray kForwardRay{{0, 0, 0}, {0, 0, 1}};

// A miss leaves the collider empty, which reads as "none" and lets tables compare hits and misses
// alike.
std::string NameOf(const RaycastHit& hit) { return hit.collider ? hit.collider->gameObject().name() : "none"; }

TEST(QueryTest, RaycastFindsTheNearestColliderTheQueryAccepts) {
  struct Case {
    const char* name;
    float maxDistance;
    int mask;
    QueryTriggerInteraction triggers;
    // Matters only under UseGlobal; Ignore and Collide in the query override it.
    bool globalHitsTriggers;
    const char* expected;
    // Not checked when "none" is expected.
    float distance;
  };
  // Every bit but the one for layer 8, where the Lane's box sits.
  const int notLayer8 = ~(1 << 8);
  const Case cases[] = {
      {"everything", kInfinity, kAllLayers, QueryTriggerInteraction::UseGlobal, true, "trigger", 4.5f},
      {"triggers off globally", kInfinity, kAllLayers, QueryTriggerInteraction::UseGlobal, false, "box", 9.5f},
      {"triggers ignored by the query", kInfinity, kAllLayers, QueryTriggerInteraction::Ignore, true, "box", 9.5f},
      {"triggers asked for despite the global", kInfinity, kAllLayers, QueryTriggerInteraction::Collide, false,
       "trigger", 4.5f},
      {"mask without the box's layer", kInfinity, notLayer8, QueryTriggerInteraction::Ignore, true, "sphere", 14.5f},
      {"short of the first", 4.4f, kAllLayers, QueryTriggerInteraction::UseGlobal, true, "none", 0},
      {"exactly to the first", 4.5f, kAllLayers, QueryTriggerInteraction::UseGlobal, true, "trigger", 4.5f},
      {"short of the box", 9, kAllLayers, QueryTriggerInteraction::Ignore, true, "none", 0},
      {"empty mask", kInfinity, 0, QueryTriggerInteraction::UseGlobal, true, "none", 0},
  };
  for (const auto& c : cases) {
    Lane lane;
    // Each case sets the flag itself, so none depends on what an earlier case left.
    Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
    RaycastHit hit;
    const bool found = Physics::Raycast(kForwardRay, hit, c.maxDistance, c.mask, c.triggers);
    EXPECT_EQ(found, std::string(c.expected) != "none") << c.name;
    // Checked on a miss too: the hit must then name no collider.
    EXPECT_EQ(NameOf(hit), c.expected) << c.name;
    if (!found) continue;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
    // The ray starts at z 0 with a unit direction, so the hit's z equals its distance. The normal
    // points back at the ray's origin.
    EXPECT_NEAR(hit.point.z, c.distance, 1e-4f) << c.name;
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f) << c.name;
    // The overload without a hit must agree with the one that fills it in.
    EXPECT_EQ(Physics::Raycast(kForwardRay, c.maxDistance, c.mask, c.triggers), true) << c.name;
  }
}

TEST(QueryTest, RaycastAllListsEveryHitNearestFirst) {
  Lane lane;
  // The sphere, enabled last, now comes first: the list is by distance, not enable order.
  lane.sphere.transform().SetPosition({0, 0, 2});
  std::vector<std::string> names;
  std::vector<float> distances;
  for (const RaycastHit& hit : Physics::RaycastAll(kForwardRay)) {
    names.push_back(NameOf(hit));
    distances.push_back(hit.distance);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"sphere", "trigger", "box"}));
  // Exact comparison works here because these distances are representable in binary: the sphere at
  // z 2, for one, is met at 2 - 0.5 = 1.5.
  EXPECT_EQ(distances, (std::vector<float>{1.5f, 4.5f, 9.5f}));
  // A limit of 5 reaches the sphere and the trigger but not the box at 9.5.
  EXPECT_EQ(Physics::RaycastAll(kForwardRay, 5).size(), 2u);
  EXPECT_EQ(Physics::RaycastAll(kForwardRay, kInfinity, 1 << 8).size(), 1u);
}

TEST(QueryTest, DisabledInactiveAndSurroundingCollidersAreNotHit) {
  struct Case {
    const char* name;
    // Applied to a fresh Lane before the cast. Where the trigger drops out, the box behind it is
    // the next hit.
    std::function<void(Lane&)> change;
    const char* expected;
  };
  const Case cases[] = {
      {"trigger collider disabled", [](Lane& l) { l.trigger.GetComponent<Collider>()->SetEnabled(false); }, "box"},
      {"trigger object inactive", [](Lane& l) { l.trigger.SetActive(false); }, "box"},
      {"inactive parent",
       [](Lane& l) {
         GameObject& parent = l.world.CreateObject("parent");
         l.trigger.transform().SetParent(&parent.transform());
         // The trigger's own active flag is untouched; its parent alone takes it out of the query.
         parent.SetActive(false);
       },
       "box"},
      {"ray starts inside the trigger",
       [](Lane& l) {
         // The trigger now spans z -0.5 to 0.5 around the ray's start. A collider that surrounds
         // the start is passed over, not reported at distance 0.
         l.trigger.transform().SetPosition({0, 0, 0});
       },
       "box"},
      {"on the Ignore Raycast layer", [](Lane& l) { l.trigger.SetLayer(kIgnoreRaycastLayer); }, "box"},
      {"enabled again",
       [](Lane& l) {
         auto* c = l.trigger.GetComponent<Collider>();
         // Off and on again must put the collider back among those the queries see.
         c->SetEnabled(false);
         c->SetEnabled(true);
       },
       "trigger"},
  };
  for (const auto& c : cases) {
    Lane lane;
    c.change(lane);
    RaycastHit hit;
    Physics::Raycast(kForwardRay, hit);
    EXPECT_EQ(NameOf(hit), c.expected) << c.name;
  }
}

TEST(QueryTest, HitTransformIsTheBodysWhenTheColliderHasOne) {
  World world;
  GameObject& tool = MakeObject(world, "tool", {0, 0, 5});
  auto& body = AddKinematic(tool);
  // The collider sits on a child and the body on its parent, so the two objects can be told apart
  // in the hit.
  GameObject& tip = world.CreateObject("tip", &tool.transform());
  AddSphere(tip, 0.5f);
  GameObject& wall = MakeObject(world, "wall", {0, 0, 10});
  AddBox(wall, {4, 4, 1});

  const auto hits = Physics::RaycastAll(kForwardRay);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->gameObject().name(), "tip");
  EXPECT_EQ(hits[0].rigidbody.Get(), &body);
  // The collider names the piece that was struck, the transform the object that carries the body.
  // The wall has no body, so its own transform is reported.
  EXPECT_EQ(hits[0].transform.Get(), &tool.transform());
  EXPECT_EQ(hits[1].transform.Get(), &wall.transform());
  EXPECT_FALSE(hits[1].rigidbody);
}

TEST(QueryTest, AHitReadsAsNoneOnceItsColliderIsDestroyed) {
  Lane lane;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kForwardRay, hit));
  lane.world.Destroy(&lane.trigger);
  lane.world.Step(kDt);
  // The hit outlives the collider, so its references must turn empty once the object is gone.
  EXPECT_FALSE(hit.collider);
  EXPECT_FALSE(hit.transform);
}

TEST(QueryTest, OverlapSphereFindsCollidersTouchingIt) {
  Lane lane;
  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->gameObject().name());
    return out;
  };
  using Names = std::vector<std::string>;
  // The sphere spans z 5.3 to 9.7. The faces of trigger and box lie at 5.5 and 9.5, each 2 away
  // from the centre, so radius 2.2 touches both and 1.9 neither.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 7.5f}, 2.2f)), (Names{"trigger", "box"}));
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 7.5f}, 1.9f)), Names{});
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 7.5f}, 2.2f, 1 << 8)), Names{"box"});
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 7.5f}, 2.2f, kAllLayers, QueryTriggerInteraction::Ignore)),
            Names{"box"});
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 15}, 0.1f)), Names{"sphere"}) << "wholly inside counts";
}

TEST(QueryTest, ZeroDirectionHitsNothing) {
  Lane lane;
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Vector3{0, 0, 0}, Vector3{0, 0, 0}, hit));
  // A direction of length 3 is normalised: the distance stays 4.5 in world units and does not
  // shrink to 1.5.
  EXPECT_TRUE(Physics::Raycast(Vector3{0, 0, 0}, Vector3{0, 0, 3}, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
}

}  // namespace
