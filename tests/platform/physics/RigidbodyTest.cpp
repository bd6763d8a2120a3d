// Rigid bodies: integration, forces, kinematic motion, and solid contacts.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

namespace {

using namespace engine;
using namespace physics_test;
using Lines = std::vector<std::string>;

// The fall is 9.81 x 0.0004 x 1275, about 5.003. Moving before updating the velocity would sum 0
// to 49 instead and give about 4.807, well outside the tolerance.
TEST(RigidbodyTest, GravityIntegratesVelocityThenPosition) {
  World world;
  GameObject& go = MakeObject(world, "ball", {0, 10, 0});
  auto& body = go.AddComponent<Rigidbody>();
  StepFrames(world, 50);  // one second
  EXPECT_NEAR(body.velocity.y, -9.81f, 1e-3f);
  // Semi-implicit Euler: each step moves by the velocity after it: g dt^2 (1 + 2 + ... + 50).
  EXPECT_NEAR(go.transform().position().y, 10 - 9.81f * kDt * kDt * 1275, 1e-3f);
}

TEST(RigidbodyTest, BodiesThatDoNotFall) {
  struct Case {
    const char* name;
    // Runs once the body is attached but before the first step.
    std::function<void(Rigidbody&)> setup;
  };
  const Case cases[] = {
      {"gravity off", [](Rigidbody& b) { b.useGravity = false; }},
      {"kinematic", [](Rigidbody& b) { b.isKinematic = true; }},
      {"kinematic ignores forces",
       [](Rigidbody& b) {
         b.isKinematic = true;
         // The impulse is given to a body that is already kinematic, and must not move it at the
         // step.
         b.AddForce({0, 100, 0}, ForceMode::Impulse);
       }},
      {"vertical motion frozen", [](Rigidbody& b) { b.constraints = kFreezePositionY; }},
      {"disabled body", [](Rigidbody& b) { b.SetEnabled(false); }},
  };
  for (const auto& c : cases) {
    World world;
    GameObject& go = MakeObject(world, "body", {0, 1, 0});
    auto& body = go.AddComponent<Rigidbody>();
    c.setup(body);
    // Ten steps of free fall would lower the body by about 0.216, so a body that does fall cannot
    // pass.
    StepFrames(world, 10);
    EXPECT_FLOAT_EQ(go.transform().position().y, 1) << c.name;
  }
}

TEST(RigidbodyTest, ForceModesChangeTheVelocityAtTheNextStep) {
  struct Case {
    ForceMode mode;
    float expectedVelocity;  // of a 2 kg body pushed with 10 along x for one 0.02 s step
  };
  // Force is scaled by time and divided by mass: 10 x 0.02 / 2 = 0.1. Acceleration leaves out the
  // mass (0.2), Impulse leaves out the time (10 / 2 = 5), and VelocityChange leaves out both (10).
  const Case cases[] = {{ForceMode::Force, 0.1f},
                        {ForceMode::Acceleration, 0.2f},
                        {ForceMode::Impulse, 5},
                        {ForceMode::VelocityChange, 10}};
  for (const auto& c : cases) {
    World world;
    GameObject& go = MakeObject(world, "body", {0, 0, 0});
    auto& body = go.AddComponent<Rigidbody>();
    body.useGravity = false;
    body.mass = 2;
    body.AddForce({10, 0, 0}, c.mode);
    // AddForce only stores the push; the step turns it into velocity.
    EXPECT_EQ(body.velocity.x, 0) << "nothing until the step, mode " << int(c.mode);
    world.Step(kDt);
    EXPECT_NEAR(body.velocity.x, c.expectedVelocity, 1e-5f) << "mode " << int(c.mode);
    EXPECT_NEAR(go.transform().position().x, c.expectedVelocity * kDt, 1e-6f) << "mode " << int(c.mode);
    // No force is added before this second step, so an unchanged velocity shows that the stored
    // push was used up.
    world.Step(kDt);
    EXPECT_NEAR(body.velocity.x, c.expectedVelocity, 1e-5f) << "a force acts for one step only";
  }
}

TEST(RigidbodyTest, ExplosionPushesAwayAndFadesWithDistance) {
  struct Case {
    const char* name;
    Vector3 bodyAt;
    float radius, upwards;
    Vector3 velocity;
  };
  // The push fades linearly: 100 x (1 - 3 / 10) = 70, and radius 0 switches the fading off. An
  // upwards value of 3 lowers the apparent centre to (0, -3, 0), which tilts the direction to 45
  // degrees. The strength still comes from the true distance of 3, so it stays 70.
  const Case cases[] = {
      {"within the radius", {3, 0, 0}, 10, 0, {70, 0, 0}},
      {"beyond the radius", {12, 0, 0}, 10, 0, {0, 0, 0}},
      {"no fall-off at radius 0", {3, 0, 0}, 0, 0, {100, 0, 0}},
      {"lifted by the upwards modifier", {3, 0, 0}, 10, 3, {70 * 0.70710678f, 70 * 0.70710678f, 0}},
  };
  for (const auto& c : cases) {
    World world;
    GameObject& go = MakeObject(world, "piece", c.bodyAt);
    auto& body = go.AddComponent<Rigidbody>();
    body.useGravity = false;
    body.AddExplosionForce(100, {0, 0, 0}, c.radius, c.upwards, ForceMode::Impulse);
    world.Step(kDt);
    EXPECT_NEAR(body.velocity.x, c.velocity.x, 1e-3f) << c.name;
    EXPECT_NEAR(body.velocity.y, c.velocity.y, 1e-3f) << c.name;
  }
}

TEST(RigidbodyTest, MovePositionAndRotationTakeEffectAtTheStep) {
  World world;
  GameObject& go = MakeObject(world, "tool", {0, 0, 0});
  auto& body = AddKinematic(go);
  body.MovePosition({1, 2, 3});
  // A quarter turn about y swings forward from +z to +x, which is why x is checked below.
  body.MoveRotation(Euler(0, 90, 0));
  EXPECT_EQ(go.transform().position(), Vector3(0, 0, 0));
  world.Step(kDt);
  EXPECT_EQ(go.transform().position(), Vector3(1, 2, 3));
  EXPECT_NEAR(go.transform().forward().x, 1, 1e-5f);
}

TEST(RigidbodyTest, AngularVelocityTurnsTheBodyUpToItsLimit) {
  World world;
  GameObject& go = MakeObject(world, "spinner", {0, 0, 0});
  auto& body = go.AddComponent<Rigidbody>();
  body.useGravity = false;
  // Any angular drag would leave the body short of the quarter turn.
  body.angularDrag = 0;
  // Half of pi radians per second, held for 50 steps of 0.02 s, makes 90 degrees.
  body.angularVelocity = {0, 3.14159265f / 2, 0};
  StepFrames(world, 50);  // a quarter turn
  EXPECT_NEAR(go.transform().forward().x, 1, 1e-3f);
  // Far above the default limit of 7 radians per second. The step writes the limited value back
  // into the field.
  body.angularVelocity = {0, 100, 0};
  world.Step(kDt);
  EXPECT_NEAR(glm::length(body.angularVelocity), 7, 1e-4f);
}

TEST(RigidbodyTest, DragSlowsTheBody) {
  World world;
  auto& body = MakeObject(world, "b", {0, 0, 0}).AddComponent<Rigidbody>();
  body.useGravity = false;
  body.drag = 5;
  body.velocity = {10, 0, 0};
  world.Step(kDt);
  // Drag divides by 1 + 5 x 0.02 = 1.1, giving about 9.09. Multiplying by 1 - 0.1 would give 9 and
  // fail.
  EXPECT_NEAR(body.velocity.x, 10 / 1.1f, 1e-4f);
}

TEST(RigidbodyTest, GravityIsSettableOnTheWorld) {
  World world;
  Physics::SetGravity({0, 0, 1});
  auto& body = MakeObject(world, "b", {0, 0, 0}).AddComponent<Rigidbody>();
  world.Step(kDt);
  EXPECT_NEAR(body.velocity.z, kDt, 1e-6f);
  // The new gravity replaces the default and is not added to it.
  EXPECT_EQ(body.velocity.y, 0);
}

// A ball dropped onto a static floor: one enter, stays while it rests, one exit when lifted.
TEST(RigidbodyTest, BallLandsOnTheFloorRestsAndLeaves) {
  for (const bool boxBall : {false, true}) {
    SCOPED_TRACE(boxBall ? "box on the floor" : "sphere on the floor");
    World world;
    Lines log;
    GameObject& floor = MakeObject(world, "floor", {0, 0, 0});
    AddBox(floor, {10, 1, 10});
    // Both objects record into the same log although only the ball has a body, so the floor's side
    // of a contact is seen too.
    floor.AddComponent<Recorder>(&log);
    GameObject& ball = MakeObject(world, "ball", {0, 2, 0});
    if (boxBall)
      AddBox(ball, {1, 1, 1});
    else
      AddSphere(ball, 0.5f);
    auto& body = ball.AddComponent<Rigidbody>();
    ball.AddComponent<Recorder>(&log);
    Vector3 enterNormal{0}, enterRelative{0};
    // Keeps the contact details from the ball's side, which the text log does not hold.
    class Grab : public Component {
     public:
      Grab(Vector3* n, Vector3* v) : _n(n), _v(v) {}
      void OnCollisionEnter(const Collision& c) override {
        *_n = c.GetContact(0).normal;
        *_v = c.relativeVelocity;
      }

     private:
      Vector3 *_n, *_v;
    };
    ball.AddComponent<Grab>(&enterNormal, &enterRelative);

    int enters = 0, stays = 0, exits = 0;
    for (int frame = 0; frame < 100; ++frame) {
      // Emptied each frame, so every line is counted once.
      log.clear();
      world.Step(kDt);
      for (auto& line : log) {
        enters += line == "ball CollisionEnter floor";
        stays += line == "ball CollisionStay floor";
        exits += line == "ball CollisionExit floor";
      }
    }
    EXPECT_EQ(enters, 1);
    // The ball's underside falls from 1.5 to the floor's top at 0.5, which takes 23 steps. About
    // 77 frames remain, and 70 leaves some slack.
    EXPECT_GE(stays, 70) << "from landing (about frame 23) on, resting stays in contact";
    EXPECT_EQ(exits, 0);
    EXPECT_NEAR(ball.transform().position().y, 1, 0.01f) << "rests on top of the floor";
    // One step of gravity adds about 0.196 to the speed, so the tolerance allows for what a single
    // step can leave behind.
    EXPECT_NEAR(body.velocity.y, 0, 0.25f);
    EXPECT_NEAR(enterNormal.y, 1, 1e-4f) << "the ball's contact normal points from the floor to it";
    // Relative velocity is the other object's minus one's own: 0 minus a downward speed is
    // positive.
    EXPECT_GT(enterRelative.y, 1) << "the floor approached the ball from below";

    // Kinematic, the ball stays where it is put instead of falling again, so the next step reports
    // just the exits, one from each side.
    body.isKinematic = true;
    ball.transform().SetPosition({0, 5, 0});
    log.clear();
    world.Step(kDt);
    EXPECT_EQ(log, (Lines{"floor CollisionExit ball", "ball CollisionExit floor"}));
  }
}

TEST(RigidbodyTest, TwoDynamicBodiesShareThePushByMass) {
  World world;
  Physics::SetGravity(kZero);
  GameObject& light = MakeObject(world, "light", {0, 0, 0});
  AddSphere(light, 0.5f);
  auto& lightBody = light.AddComponent<Rigidbody>();
  GameObject& heavy = MakeObject(world, "heavy", {0.7f, 0, 0});
  AddSphere(heavy, 0.5f);
  auto& heavyBody = heavy.AddComponent<Rigidbody>();
  heavyBody.mass = 3;
  // In one step the heavy ball moves 0.02 towards the light one, which keeps the default mass of
  // 1.
  heavyBody.velocity = {-1, 0, 0};
  world.Step(kDt);
  // The overlap is shared 3:1; the closing speed goes, momentum stays.
  const float lightMoved = -light.transform().position().x;
  // The heavy ball's own travel of kDt is taken out first, so that only the push that separates
  // the two is compared.
  const float heavyMoved = heavy.transform().position().x - (0.7f - kDt);
  EXPECT_NEAR(lightMoved / heavyMoved, 3, 0.01f);
  // Both end at the common velocity of -3 / 4 = -0.75: the contact neither bounces nor loses
  // momentum.
  EXPECT_NEAR(lightBody.velocity.x, heavyBody.velocity.x, 1e-5f);
  EXPECT_NEAR(lightBody.velocity.x * 1 + heavyBody.velocity.x * 3, -3, 1e-4f);
}

}  // namespace
