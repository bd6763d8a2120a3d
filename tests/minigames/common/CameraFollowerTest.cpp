// The camera-follower idiom: after the updates, while enabled, the camera moves
// or turns after its target by the chosen follow step, bounded as its form says.
#include <gtest/gtest.h>

#include "minigames/common/CameraFollower.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace MiniGames::Common;
using engine::Quaternion;
using engine::Vector3;

class Follower : public CameraFollower {
 public:
  explicit Follower(Form form) : CameraFollower(form) {}
};
class RotationFollower : public RotationCameraFollower {};

class CameraFollowerTest : public clinic::testing::TestWorld {
 protected:
  engine::GameObject& camera = world.CreateObject("Camera");
  engine::GameObject& target = world.CreateObject("Target");
};

TEST_F(CameraFollowerTest, EachFollowTypeStepsTowardsTheTargetPlusOffset) {
  struct Case {
    const char* what;
    int method;
    Vector3 afterOneFrame;
  };
  // The camera at the origin, the target at (6, 0, 10): the goal is (6, 0, 0).
  const Case cases[] = {
      {"Rigid", 0, {6, 0, 0}},
      {"Lerp: FollowSpeed / 60 of the gap", 1, {0.5f, 0, 0}},
      {"an unknown value falls back to Rigid", 7, {6, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    camera.transform().SetPosition({0, 0, 0});
    target.transform().SetPosition({6, 0, 10});
    auto& follower = camera.AddComponent<Follower>(CameraFollower::Form{});
    follower.TargetToFollow = &target.transform();
    StepFrames();  // the start picks the default Lerp and enables the follower
    EXPECT_TRUE(follower.Enabled);
    camera.transform().SetPosition({0, 0, 0});
    follower.ChangeFollowMethod(static_cast<FollowType>(c.method));
    StepFrames();
    const Vector3 p = camera.transform().position();
    EXPECT_NEAR(p.x, c.afterOneFrame.x, 1e-4f);
    EXPECT_NEAR(p.z, c.afterOneFrame.z, 1e-4f);
    world.Destroy(&follower);
    StepFrames();
  }
}

TEST_F(CameraFollowerTest, APlaneClampKeepsTheCamerasHeightAndBoundsXAndDepth) {
  auto& follower = camera.AddComponent<Follower>(CameraFollower::Form{FollowKind::Position, FollowClamp::PlaneXZ});
  follower.FollowMethod = FollowType::Rigid;
  follower.FollowOffset = {0, 0, 0};
  follower.SetClampValues(-1, 1, -0.5f, 0.5f);
  camera.transform().SetPosition({0, 3, 0});
  target.transform().SetPosition({4, 0.25f, 9});
  follower.TargetToFollow = &target.transform();
  StepFrames();
  // (clamp x, the camera's own y, the result's y clamped) - the result's z is not used.
  const Vector3 p = camera.transform().position();
  EXPECT_FLOAT_EQ(p.x, 1.0f);
  EXPECT_FLOAT_EQ(p.y, 3.0f);
  EXPECT_FLOAT_EQ(p.z, 0.25f);
}

TEST_F(CameraFollowerTest, RotationFollowersClampQuaternionComponentsNotAngles) {
  auto controller = std::make_shared<engine::AnimatorController>("Camera");
  controller->AddTrigger("Finish");
  auto& animator = camera.AddComponent<engine::Animator>(controller);
  auto& follower = camera.AddComponent<RotationFollower>();
  follower.FollowMethod = FollowType::Rigid;
  follower._animator = &animator;
  follower.TargetToFollow = &target.transform();
  const Quaternion turned = engine::Euler(40, 70, 0);
  target.transform().SetRotation(turned);
  StepFrames();
  // Bounds of ±1 clamp nothing; z is zeroed and w kept. (The transform keeps
  // rotations unit length, so it reads back the normalised quaternion.)
  auto expect = [&](Quaternion raw) {
    const Quaternion unit = glm::normalize(raw);
    const Quaternion q = camera.transform().rotation();
    EXPECT_NEAR(q.x, unit.x, 1e-5f);
    EXPECT_NEAR(q.y, unit.y, 1e-5f);
    EXPECT_NEAR(q.z, 0.0f, 1e-6f);
    EXPECT_NEAR(q.w, unit.w, 1e-5f);
  };
  expect(Quaternion(turned.w, turned.x, turned.y, 0.0f));

  follower.SetClampValues(-0.1f, 0.1f, -0.2f, 0.2f);
  StepFrames();
  expect(Quaternion(turned.w, 0.1f, 0.2f, 0.0f));

  follower.Deactivate();
  EXPECT_FALSE(follower.Enabled);
  EXPECT_TRUE(animator.enabled());
  EXPECT_TRUE(animator.WasTriggerSet("Finish"));
  follower.Activate();
  EXPECT_TRUE(follower.Enabled);
  EXPECT_FALSE(animator.enabled());
}

TEST_F(CameraFollowerTest, WithoutATargetItLogsAndStillEnables) {
  auto& follower = camera.AddComponent<Follower>(CameraFollower::Form{});
  StepFrames();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "TargetToFollow is null"));
  EXPECT_TRUE(follower.Enabled);

  // A follower whose start leaves Enabled to the scene.
  auto& hand = target.AddComponent<Follower>(CameraFollower::Form{FollowKind::Position, FollowClamp::None, false});
  hand.TargetToFollow = &camera.transform();
  StepFrames();
  EXPECT_FALSE(hand.Enabled);
}

}  // namespace
