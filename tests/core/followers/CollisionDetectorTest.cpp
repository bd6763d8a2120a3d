// The contact relay: the physics callbacks of its object become events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/followers/CollisionDetector.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

using MiniGameSystem::Utilities::CollisionDetector;

namespace {

using Log = std::vector<std::string>;

// Five events feed one log, so a test can check the order across event kinds and also that no
// unexpected event came in between. An entry is the event's word followed by the name of the other
// object.
struct Contacts : ::testing::Test {
  engine::World world;
  engine::GameObject& zone = world.CreateObject("Zone");
  CollisionDetector& detector = zone.AddComponent<CollisionDetector>();
  Log log;

  Contacts() {
    detector.TriggerEntered.Add([&](engine::Collider& c) { log.push_back("enter " + c.gameObject().name()); });
    detector.TriggerStayed.Add([&](engine::Collider& c) { log.push_back("stay " + c.gameObject().name()); });
    detector.TriggerExited.Add([&](engine::Collider& c) { log.push_back("exit " + c.gameObject().name()); });
    detector.CollisionEntered.Add([&](const engine::Collision& c) { log.push_back("hit " + c.gameObject->name()); });
    detector.CollisionExited.Add([&](const engine::Collision& c) { log.push_back("apart " + c.gameObject->name()); });
  }

  // A kinematic body is moved through its transform and not by forces, so a test decides exactly
  // at which step an overlap begins or ends.
  engine::GameObject& KinematicBall(const char* name, engine::Vector3 at) {
    engine::GameObject& ball = world.CreateObject(name);
    ball.transform().SetPosition(at);
    ball.AddComponent<engine::SphereCollider>();
    ball.AddComponent<engine::Rigidbody>().isKinematic = true;
    return ball;
  }
  void FixedStep() { world.Step(0.02f); }
};

}  // namespace

TEST_F(Contacts, ATriggerZoneForwardsEnterStayAndExit) {
  zone.AddComponent<engine::BoxCollider>().isTrigger = true;
  engine::GameObject& tool = KinematicBall("Tool", {5, 0, 0});
  FixedStep();
  EXPECT_TRUE(log.empty());

  tool.transform().SetPosition({0.2f, 0, 0});
  FixedStep();
  // The first step inside the zone reports the enter; it takes a second one to report a stay.
  FixedStep();
  tool.transform().SetPosition({5, 0, 0});
  FixedStep();
  EXPECT_EQ(log, (Log{"enter Tool", "stay Tool", "exit Tool"}));
}

// From y = 3 at 10 units per second the ball could travel 5 units in the half second, enough to
// reach the zone at the origin. Gravity is off, so the set velocity alone brings it there.
TEST_F(Contacts, ASolidBodyForwardsItsContacts) {
  zone.AddComponent<engine::BoxCollider>();
  engine::GameObject& ball = KinematicBall("Ball", {0, 3, 0});
  engine::Rigidbody& body = *ball.GetComponent<engine::Rigidbody>();
  body.isKinematic = false;
  body.useGravity = false;
  body.velocity = {0, -10, 0};
  world.StepSeconds(0.5, 0.02f);
  ASSERT_FALSE(log.empty());
  // Just the first entry is checked, as what follows the impact depends on how the ball rebounds.
  EXPECT_EQ(log.front(), "hit Ball");

  log.clear();
  ball.transform().SetPosition({0, 10, 0});
  // Without clearing the velocity the ball would keep moving after the jump, and the log must hold
  // the parting and nothing else.
  body.velocity = {0, 0, 0};
  world.StepSeconds(0.1, 0.02f);
  EXPECT_EQ(log, (Log{"apart Ball"}));
}
