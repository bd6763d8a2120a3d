// The two camera followers, stepped frame by frame after a target.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/followers/CameraFollower.h"
#include "core/followers/RunnerCameraFollower.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

using MiniGames::BugTherapy_Minigame::BugTherapyScripts::CameraFollower;
using MiniGames::BugTherapy_Minigame::BugTherapyScripts::FollowType;
using MiniGames::StretchER_Minigame::StretchERScripts::RunnerCameraFollower;

namespace {

// At this step a follow speed of 30 gives a fraction of 30/60 = 0.5, which the half-way cases in
// the table below rely on.
constexpr float kDt = 1.0f / 60.0f;

// Compares component by component, so a failure names the axis that is off. Callers pass a wider
// tolerance where rounding builds up over many frames or where a spring is still closing the last
// of its gap.
void ExpectNear(engine::Vector3 got, engine::Vector3 want, float tolerance = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

// The world is declared first because the two references are bound to objects it creates. Both
// objects start at the origin, so an expected position is simply the target plus the offset unless
// a test moves something.
struct Followers : ::testing::Test {
  engine::World world;
  engine::GameObject& target = world.CreateObject("Target");
  engine::GameObject& camera = world.CreateObject("Camera");

  engine::Vector3 CameraAt() const { return camera.transform().position(); }
};

}  // namespace

TEST_F(Followers, TheDefaultFollowerClosesAFixedTwelfthOfTheGapEachFrame) {
  camera.AddComponent<CameraFollower>().SetTargetTransform(&target.transform());
  world.Step(kDt);
  // With the target at the origin the goal is (0, 0, -10), so one twelfth of the gap is about
  // -0.833.
  ExpectNear(CameraAt(), {0, 0, -10.0f / 12.0f});
  world.StepFrames(29, 0.1f);  // the fraction ignores the frame time
  // Each frame leaves 11/12 of the gap. After 30 frames (11/12)^30, about 0.0735, is left, which
  // puts the camera near z = -9.26. The 0.1 s frames would give another result if the fraction
  // were scaled by time.
  ExpectNear(CameraAt(), {0, 0, -10.0f * (1.0f - std::pow(11.0f / 12.0f, 30.0f))}, 1e-3f);
  world.StepFrames(300);
  ExpectNear(CameraAt(), {0, 0, -10}, 1e-3f);
}

namespace {

// The name becomes part of the generated test name, so it has to be unique within the table and
// made of letters and digits.
struct FollowCase {
  const char* name;
  FollowType method;
  float speed;
  engine::Vector3 afterOneFrame;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FollowCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

struct FollowMethods : Followers, ::testing::WithParamInterface<FollowCase> {};

}  // namespace

// The camera starts at (10, 0, 0); the target plus the default offset is (0, 10, 0).
TEST_P(FollowMethods, MoveTheCameraByTheirOwnRule) {
  const FollowCase& c = GetParam();
  target.transform().SetPosition({0, 10, 10});
  camera.transform().SetPosition({10, 0, 0});
  CameraFollower& follower = camera.AddComponent<CameraFollower>();
  follower.SetTargetTransform(&target.transform());
  follower.FollowSpeed = c.speed;
  follower.ChangeFollowMethod(c.method);  // before the start: it must survive it
  world.Step(kDt);
  ExpectNear(CameraAt(), c.afterOneFrame);
}

// The fraction is speed times frame time, held between 0 and 1: 120/60 = 2 acts as 1, and -5/60
// acts as 0. Slerp turns 45 of the 90 degrees between (10, 0, 0) and (0, 10, 0) and keeps length
// 10, giving about 7.07 on both axes, where Lerp cuts the corner at (5, 5, 0).
INSTANTIATE_TEST_SUITE_P(Table, FollowMethods,
                         ::testing::Values(FollowCase{"RigidJumpsThere", FollowType::Rigid, 30, {0, 10, 0}},
                                           FollowCase{"LerpGoesHalfWayAtSpeedThirty", FollowType::Lerp, 30, {5, 5, 0}},
                                           FollowCase{"SlerpTurnsHalfWayKeepingTheLength",
                                                      FollowType::Slerp,
                                                      30,
                                                      {10 * std::sqrt(0.5f), 10 * std::sqrt(0.5f), 0}},
                                           FollowCase{"LerpFractionIsClampedToOne", FollowType::Lerp, 120, {0, 10, 0}},
                                           FollowCase{"ANegativeSpeedHoldsStill", FollowType::Lerp, -5, {10, 0, 0}}),
                         [](const ::testing::TestParamInfo<FollowCase>& info) { return std::string(info.param.name); });

TEST_F(Followers, WithoutATargetTheFollowerLogsAndWaitsForOne) {
  engine::LogCapture logs;
  camera.transform().SetPosition({1, 2, 3});
  CameraFollower& follower = camera.AddComponent<CameraFollower>();
  world.StepFrames(3);
  EXPECT_TRUE(logs.Contains(engine::LogType::Error, "TargetToFollow is null"));
  // Exact equality is intended: without a target the position must not be written at all.
  EXPECT_EQ(CameraAt(), engine::Vector3(1, 2, 3));

  // Rigid makes the recovery visible in a single frame, with no fraction to work out.
  follower.ChangeFollowMethod(FollowType::Rigid);
  follower.SetTargetTransform(&target.transform());
  follower.SetOffset({0, 1, -5});
  world.Step(kDt);
  EXPECT_EQ(CameraAt(), engine::Vector3(0, 1, -5));
  // Three frames without a target leave one entry, so the error is not repeated per frame.
  EXPECT_EQ(logs.Count("TargetToFollow is null"), 1);
}

TEST_F(Followers, DisabledFollowersLeaveTheCameraAlone) {
  CameraFollower& follower = camera.AddComponent<CameraFollower>();
  follower.SetTargetTransform(&target.transform());
  follower.ChangeFollowMethod(FollowType::Rigid);
  world.Step(kDt);
  follower.Enabled = false;
  target.transform().SetPosition({4, 4, 4});
  world.StepFrames(5);
  // The target now stands at (4, 4, 4), but the camera keeps the place from before the follower
  // was disabled.
  EXPECT_EQ(CameraAt(), engine::Vector3(0, 0, -10));
  follower.Enabled = true;
  world.Step(kDt);
  EXPECT_EQ(CameraAt(), engine::Vector3(4, 4, -6));
}

// Runs 180 frames, or 3 seconds. The x position may neither fall back nor pass 5 on the way, which
// rules out a spring that swings around its target and still ends near it.
TEST_F(Followers, TheRunnerSpringSettlesOnTheTargetWithoutOvershoot) {
  target.transform().SetPosition({5, 0, 0});
  RunnerCameraFollower& runner = camera.AddComponent<RunnerCameraFollower>();
  runner.Target = &target.transform();
  runner.Offset = {0, 2, -10};

  float lastX = 0;
  for (int frame = 0; frame < 180; ++frame) {
    world.Step(kDt);
    const float x = CameraAt().x;
    ASSERT_GE(x, lastX) << "frame " << frame;
    ASSERT_LE(x, 5.0f + 1e-4f) << "frame " << frame;
    lastX = x;
  }
  ExpectNear(CameraAt(), {5, 2, -10}, 1e-2f);
  // A position close to the goal could also be a pass through it, so the speed must have died down
  // too.
  EXPECT_NEAR(glm::length(runner.velocity), 0.0f, 0.05f);
}

TEST_F(Followers, TheRunnerRunsOnScaledTimeAndKeepsItsVelocityWhileDisabled) {
  target.transform().SetPosition({10, 0, 0});
  RunnerCameraFollower& runner = camera.AddComponent<RunnerCameraFollower>();
  runner.Target = &target.transform();
  world.StepFrames(5);
  const engine::Vector3 moving = runner.velocity;
  // The velocity has to be nonzero here, or the later check that it was kept would pass on a
  // runner that never moved.
  ASSERT_GT(moving.x, 0.0f);

  runner.Enabled = false;
  const engine::Vector3 held = CameraAt();
  world.StepFrames(10);
  EXPECT_EQ(CameraAt(), held);
  EXPECT_EQ(runner.velocity, moving);

  runner.Enabled = true;
  // The runner is enabled again, but frames now carry no game time, so they must not move the
  // camera. Restoring the scale then has to carry on from the held position.
  engine::Time::SetTimeScale(0.0f);
  world.StepFrames(10);
  EXPECT_EQ(CameraAt(), held) << "no game time, no movement";
  engine::Time::SetTimeScale(1.0f);
  world.Step(kDt);
  EXPECT_GT(CameraAt().x, held.x);
}
