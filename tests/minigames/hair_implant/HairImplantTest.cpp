// HairImplant: the plasters peeled by drags on the touch area, the roll-on and
// the hair tool arriving and following the finger, the hair particles, the
// finish, and the scripted player's win.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/autoplay/HairImplantPlayer.h"
#include "minigames/common/Angles.h"
#include "minigames/hair_implant/HairImplantGameplayManager.h"
#include "minigames/hair_implant/HairImplantMinigameManager.h"
#include "minigames/hair_implant/HairImplantScene.h"
#include "minigames/hair_implant/HairImplantTemplate.h"
#include "minigames/hair_implant/HairRollOnController.h"
#include "minigames/hair_implant/HairToolBehaviour.h"
#include "minigames/hair_implant/HairToolController.h"
#include "minigames/hair_implant/PlasterController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintSurface.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace hair_implant_test {
namespace {

namespace HI = MiniGames::HairImplant_Minigame;
namespace Game = HI::HairImplantScripts;
namespace Names = HI::HairImplantNames;
using Player = clinic::autoplay::HairImplantPlayer;
using engine::Vector2;
using engine::Vector3;

// Runs the level from its settings and works it by touches in screen pixels: two plasters are
// peeled in turn, then the roll-on paints the patch, then the hair tool paints the hair. Tests
// that need a late stage reach it with PeelBoth or with a scripted player, and take over the
// finger once that player is no longer passed to the run. Results are read from the scene's
// objects by name and from the recorded scores and times. Two smaller groups at the end build the
// particle switch and the camera follower alone, without the level.
class HairImplantTest : public clinic::testing::HostedGameFixture<Game::HairImplantMinigameManager> {
 protected:
  HI::HairImplantSettings settings;

  void Start() {
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::HairImplant, HI::HairImplantTemplate(settings));
    Frame();  // the flow starts with the scene's first frame
  }
  // The result is dereferenced unchecked, so the name must exist in the scene.
  engine::GameObject& Object(std::string_view name) { return *clinic::autoplay::PlayerFinger::FindUnder(*root, name); }
  Game::PlasterController& Plaster(std::string_view name) {
    return *Object(name).GetComponent<Game::PlasterController>();
  }
  Game::HairRollOnController& RollOn() { return Find<Game::HairRollOnController>(); }
  Game::HairToolController& Tool() { return Find<Game::HairToolController>(); }
  Game::HairImplantCameraFollower& Follower() { return Find<Game::HairImplantCameraFollower>(); }
  // Projects the object's place into pixels for a touch and drops the depth in z.
  Vector2 OnScreen(std::string_view name) {
    const Vector3 p = manager->MiniGameCamera()->WorldToScreenPoint(Object(name).transform().position());
    return {p.x, p.y};
  }
  int HapticsOf(engine::sdk::HapticCallKind kind) {
    int n = 0;
    for (const auto& call : Haptics().Calls()) n += call.kind == kind ? 1 : 0;
    return n;
  }
  // Presses the plaster, waits for it to lift, and drags right and up until it comes off.
  void Peel(std::string_view name) {
    // The drags are added to this one position, so the finger moves on from the plaster without
    // jumping.
    Vector2 at = OnScreen(name);
    Down(at);
    // Gives the first lift time to end, because drags made during it are overwritten.
    Run(0.3);
    // While it is being peeled the plaster's object stays in place, so a shift of 0.01 from here
    // means that it has come off and is sliding away.
    const Vector3 stuck = Object(name).transform().position();
    for (int i = 0; i < 80 && glm::length(Object(name).transform().position() - stuck) < 0.01f; ++i) {
      // Right and up together suits a plaster of either direction. At a step size of 0.002 a right
      // plaster gains 0.012 per move and needs 38 moves for the 0.45 left after the lift, well
      // within the limit of 80.
      at += Vector2{6.0f, 6.0f};
      Move(at);
      Frame();
    }
    Up(at);
    Frame();
  }
  // The order matters: the second plaster takes touches once the first is off and the finger has
  // been pressed anew.
  void PeelBoth() {
    Peel(Names::FirstPlaster);
    Peel(Names::SecondPlaster);
  }
};

TEST_F(HairImplantTest, TheScriptedPlayerWinsWithFourStageScoresThenTintsTheHairAndFinishesTwoSecondsLater) {
  Start();
  Player player;
  ASSERT_TRUE(PlayUntilDone(player, 60));
  EXPECT_FALSE(player.GaveUp());
  ASSERT_EQ(closingTimes.size(), 1u);
  EXPECT_EQ(scored, (std::vector<int>{50, 50, 50, 50})) << "the stages pay the level's 200; the end pays nothing";

  auto* patient = Object(Names::Head).GetComponent<engine::Animator>();
  auto* cameraAnimator = manager->MiniGameCamera()->GetComponent<engine::Animator>();
  // Brackets the delay: 0.6 s after the close nothing may have happened yet, and 0.1 s later the
  // step due at 0.65 s must have.
  RunUntil([&] { return Now() >= closingTimes[0] + 0.6; }, 2);
  EXPECT_FALSE(patient->WasTriggerSet("Finish"));
  EXPECT_TRUE(Follower().Enabled);
  Run(0.1);
  EXPECT_TRUE(patient->WasTriggerSet("Finish")) << "0.65 s after the last paint end";
  EXPECT_FALSE(Follower().Enabled);
  EXPECT_TRUE(cameraAnimator->enabled());
  EXPECT_TRUE(cameraAnimator->WasTriggerSet("Finish"));

  // Read after the finish has begun, because the tint belongs to it and not to the painting.
  const engine::Color hair = Object(Names::Hair).GetComponent<engine::Renderer>()->material().color();
  EXPECT_NEAR(hair.r, 0.34f, 1e-4f);
  EXPECT_NEAR(hair.g, 0.15f, 1e-4f);
  EXPECT_NEAR(hair.b, 0.0f, 1e-4f);
  EXPECT_FALSE(Tool().enabled()) << "the hair tool was put away";

  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 3));
  // The two seconds count from the close, not from the finish animation that starts in between.
  EXPECT_NEAR(delayedTimes[0] - closingTimes[0], 2.0, 0.05);
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
}

// One drag on a lifted plaster: what it adds for each direction.
struct DragCase {
  // One move made after the lift; gained is counted in pixels so that the cases do not depend on
  // the step size.
  const char* what;
  Game::PlasterDirection direction;
  Vector2 delta;
  float gained;  // progress, in pixels times the step size
};

// Lets GoogleTest print the description of a failing case, since the test names carry just an
// index.
std::ostream& operator<<(std::ostream& out, const DragCase& c) { return out << c.what; }

class PlasterDragTest : public HairImplantTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(PlasterDragTest, ADragAddsOnlyInThePlastersDirection) {
  const DragCase& c = GetParam();
  // The same first plaster serves both directions, so the cases differ in nothing but direction
  // and drag.
  settings.firstPlaster._direction = c.direction;
  Start();
  const Vector2 at = OnScreen(Names::FirstPlaster);
  Down(at);
  // Waits out the lift, so the progress measured afterwards comes from the one move alone.
  Run(0.3);
  auto& plaster = Plaster(Names::FirstPlaster);
  ASSERT_FLOAT_EQ(plaster.MotionTime(), 0.5f) << "the first touch lifts it halfway";
  Move(at + c.delta);
  Frame();
  // Progress is pixels times step size: 20 pixels at 0.002 add 0.04 to the 0.5 of the lift.
  EXPECT_NEAR(plaster.MotionTime() - 0.5f, c.gained * settings.firstPlaster._stepSize, 1e-5f);
}

using D = Game::PlasterDirection;
// A right plaster takes the x part and ignores y, while a left one needs right and up at once and
// gains nothing from either alone. The names are built from the index, as the descriptions contain
// spaces and commas that a test name may not have.
INSTANTIATE_TEST_SUITE_P(
    Drags, PlasterDragTest,
    ::testing::Values(DragCase{"right plaster, rightward", D::Right, {20, 0}, 20.0f},
                      DragCase{"right plaster, right and up: the x part", D::Right, {20, 30}, 20.0f},
                      DragCase{"right plaster, leftward", D::Right, {-20, 0}, 0.0f},
                      DragCase{"right plaster, straight up", D::Right, {0, 30}, 0.0f},
                      DragCase{"left plaster, right and up: mostly the y part", D::Left, {20, 30}, 30.2f},
                      DragCase{"left plaster, only rightward", D::Left, {20, 0}, 0.0f},
                      DragCase{"left plaster, only up", D::Left, {0, 30}, 0.0f},
                      DragCase{"left plaster, left and up", D::Left, {-20, 30}, 0.0f}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(HairImplantTest, TheFirstTouchLiftsHalfwayOverItsDragsAndAtNinetyFivePercentThePlasterComesOff) {
  Start();
  auto& first = Plaster(Names::FirstPlaster);
  auto* peel = Object(Names::FirstPlaster).GetComponent<engine::Animator>();
  Vector2 at = OnScreen(Names::FirstPlaster);
  Down(at);
  Frame();
  at.x += 60.0f;  // during the lift: overwritten by it
  Move(at);
  Run(0.3);
  EXPECT_FLOAT_EQ(first.MotionTime(), 0.5f);
  EXPECT_FLOAT_EQ(peel->GetFloat("MotionTime"), 0.5f);

  // Compared by growth and not by an exact number, because the haptic lock swallows some of the
  // ticks.
  const std::size_t ticksBefore = Transients().size();
  // 0.5 + 22 × 10 px × 0.002 = 0.94: still on.
  for (int i = 0; i < 22; ++i) {
    at.x += 10.0f;
    Move(at);
    Frame();
  }
  EXPECT_NEAR(first.MotionTime(), 0.94f, 1e-4f);
  ASSERT_GT(Transients().size(), ticksBefore) << "peeling ticks (as often as the haptic lock lets it)";
  EXPECT_EQ(Transients().back(), (std::pair<float, float>{0.25f, 0.35f}));
  EXPECT_TRUE(scored.empty());

  // The next 10 pixels bring 0.94 to 0.96, past the limit of 0.95. Progress then jumps to 1 while
  // the animator keeps the 0.96 it was last given.
  at.x += 10.0f;
  Move(at);
  Frame();
  EXPECT_FLOAT_EQ(first.MotionTime(), 1.0f) << "off at once";
  EXPECT_NEAR(peel->GetFloat("MotionTime"), 0.96f, 1e-4f) << "the last stretch is not animated";
  EXPECT_EQ(scored, (std::vector<int>{50}));
  Up(at);
  Run(1.0);
  EXPECT_FALSE(first.gameObject().activeSelf()) << "lifted, slid out and put away";

  // The second plaster now takes the touches: its own first touch lifts it halfway.
  Down(OnScreen(Names::SecondPlaster));
  Run(0.3);
  EXPECT_FLOAT_EQ(Plaster(Names::SecondPlaster).MotionTime(), 0.5f);
}

TEST_F(HairImplantTest, ADragGoingOnAfterTheFirstPlasterComesOffLeavesTheSecondUntilItsOwnTouch) {
  Start();
  Vector2 at = OnScreen(Names::FirstPlaster);
  Down(at);
  Run(0.3);
  // Stops on the move that scores, with the finger still down and no release sent.
  for (int i = 0; i < 80 && scored.empty(); ++i) {
    at += Vector2{10.0f, 10.0f};  // right and up: what either plaster takes
    Move(at);
    Frame();
  }
  ASSERT_EQ(scored, (std::vector<int>{50}));
  auto& second = Plaster(Names::SecondPlaster);
  // Another 400 pixels each way. At the first plaster's step size of 0.002 that makes 0.8, more
  // than the 0.45 a lifted plaster needs, so a second one that listened would come off and score.
  for (int i = 0; i < 40; ++i) {
    at += Vector2{10.0f, 10.0f};
    Move(at);
    Frame();
  }
  EXPECT_EQ(second.MotionTime(), 0.0f);
  EXPECT_EQ(scored, (std::vector<int>{50}));
  Up(at);
  Frame();
  // The release and a new press are what hand the touches to the second plaster.
  Down(OnScreen(Names::SecondPlaster));
  Run(0.3);
  EXPECT_FLOAT_EQ(second.MotionTime(), 0.5f);
}

TEST_F(HairImplantTest, TheRollOnArrivesAfterAWaitThenFollowsDragsWithinItsBoundsAndPaintsThePatch) {
  Start();
  PeelBoth();
  ASSERT_EQ(scored, (std::vector<int>{50, 50}));
  auto& rollOn = RollOn();
  auto& counter = *Object(Names::BaldArea).GetComponent<engine::paint::ChangeCounter>();
  EXPECT_TRUE(counter.enabled()) << "the roll-on's counter counts from its stage";
  // The arrival is pinned between 1.4 s and 1.6 s after the second plaster has come off.
  Run(1.4);
  EXPECT_FALSE(rollOn.Following()) << "still on its way";
  Run(0.2);
  ASSERT_TRUE(rollOn.Following());
  EXPECT_NEAR(Object(Names::RollOnPivot).transform().position().x, -0.1f, 1e-4f);

  Vector2 at = clinic::autoplay::PlayerFinger::ClearSpot(world);
  Down(at);
  Frame();
  at += Vector2{500.0f, 0.0f};  // far past the right bound
  Move(at);
  Run(1.0);
  const Vector3 tool = rollOn._movingObject->transform().position();
  // The target is clamped to the bound at once and can be compared exactly; the tool glides after
  // it and gets a tolerance.
  EXPECT_FLOAT_EQ(rollOn._targetPosWithoutLerp->position().x, settings.rollOnDrag._xMax);
  EXPECT_NEAR(tool.x, settings.rollOnDrag._xMax, 1e-3f) << "the tool glides to the bound and stops";
  EXPECT_FLOAT_EQ(tool.z, 0.0f) << "z kept";
  EXPECT_GT(counter.Count(), 0) << "it painted on its way";
  // It tilts with where it is: (40 y, -40 x, 0).
  const Vector3 tilt = MiniGames::Common::SignedAngles(Object(Names::RollOnPivot).transform().eulerAngles());
  EXPECT_NEAR(tilt.y, -40.0f * tool.x, 0.05f);
  Up(at);
  Frame();
}

TEST_F(HairImplantTest, EqualBoundsHoldTheToolOnTheirLineWithoutDividing) {
  // With no width between the bounds, a share of the way across would be 0 / 0, and a NaN would
  // spread into the tool's position or tilt.
  settings.rollOnDrag._xMin = settings.rollOnDrag._xMax = 0.1f;
  Start();
  PeelBoth();
  ASSERT_TRUE(RunUntil([&] { return RollOn().Following(); }, 3));
  Vector2 at = clinic::autoplay::PlayerFinger::ClearSpot(world);
  Down(at);
  Frame();
  // Left and up: the leftward part must be held at 0.1 by the equal bounds, while the 60 pixels
  // upward still move the tool by 60 step sizes.
  at += Vector2{-200.0f, 60.0f};
  Move(at);
  Run(1.0);
  const Vector3 tool = RollOn()._movingObject->transform().position();
  EXPECT_NEAR(tool.x, 0.1f, 1e-3f);
  EXPECT_NEAR(tool.y, 60.0f * settings.rollOnDrag._stepSize, 1e-3f);
  const Vector3 tilt = Object(Names::RollOnPivot).transform().eulerAngles();
  EXPECT_TRUE(std::isfinite(tilt.x) && std::isfinite(tilt.y) && std::isfinite(tilt.z));
  Up(at);
  Frame();
}

TEST_F(HairImplantTest, WhenThePatchIsPaintedTheHairToolComesAndAFingerAlreadyDownWorksItAtOnce) {
  Start();
  Player::Options options;
  options.liftBeforeHairTool = false;  // the finger stays down through the hair tool's arrival
  Player player(options);
  // Stops as the hair tool sets out. The player is not stepped after this, so its finger stays
  // pressed where it was.
  ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() == Player::Phase::WaitHairTool; }, 40, &player));
  // Two plasters and the painted patch; the fourth score is still to come.
  EXPECT_EQ(scored, (std::vector<int>{50, 50, 50}));
  EXPECT_FALSE(Object(Names::BaldArea).activeSelf());
  EXPECT_TRUE(Object(Names::Hair).activeSelf());
  EXPECT_FALSE(RollOn().enabled());
  // The two counters change over with the tools, so that strokes of the hair tool are not counted
  // for the patch.
  EXPECT_FALSE(Object(Names::BaldArea).GetComponent<engine::paint::ChangeCounter>()->enabled());
  EXPECT_TRUE(Object(Names::Hair).GetComponent<engine::paint::ChangeCounter>()->enabled());
  EXPECT_TRUE(Follower().Enabled);
  EXPECT_FALSE(manager->MiniGameCamera()->GetComponent<engine::Animator>()->enabled()) << "the follower has the camera";

  auto& tool = Tool();
  // The finger is down already, but the laser has to wait until the tool has arrived.
  EXPECT_FALSE(Object(Names::Laser).activeSelf());
  ASSERT_TRUE(RunUntil([&] { return tool.Following(); }, 2));
  EXPECT_TRUE(closingTimes.empty());
  EXPECT_TRUE(Object(Names::Laser).activeSelf()) << "no new touch needed";
  EXPECT_TRUE(Object(Names::HairParticles).activeSelf());
  EXPECT_TRUE(tool._animator->enabled());
  EXPECT_NEAR(Object(Names::HairToolPivot).transform().position().x, -0.06f, 1e-4f);
  Run(0.3);
  EXPECT_FALSE(RollOn().gameObject().activeSelf()) << "the roll-on is put away 1.5 s after its end";
}

TEST_F(HairImplantTest, TheHairToolMovesDeeperAsItMovesUpAndItsLaserWorksOnlyWhilePressed) {
  Start();
  Player player;  // lifts the finger while the hair tool comes
  ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() == Player::Phase::WaitHairTool; }, 40, &player));
  auto& tool = Tool();
  ASSERT_TRUE(RunUntil([&] { return tool.Following(); }, 2));
  // Arrived, but with no finger down the laser stays off; compare the test before, where the
  // finger was kept pressed.
  EXPECT_FALSE(Object(Names::Laser).activeSelf());
  Vector2 at = clinic::autoplay::PlayerFinger::ClearSpot(world);
  Down(at);
  Run(0.1);
  EXPECT_TRUE(Object(Names::Laser).activeSelf());
  EXPECT_TRUE(tool._animator->enabled());
  // Far past the upper bound but a short way to the side, so y shows the clamp and x the plain 30
  // step sizes.
  at += Vector2{30.0f, 1000.0f};
  Move(at);
  Run(1.0);
  const Vector3 target = tool._targetPosWithoutLerp->position();
  EXPECT_FLOAT_EQ(target.y, settings.hairToolDrag._yMax);
  EXPECT_FLOAT_EQ(target.z, settings.hairToolDrag._yMax) << "z moves with y, within y's bounds";
  EXPECT_NEAR(target.x, 30.0f * settings.hairToolDrag._stepSize, 1e-5f);
  Up(at);
  Frame();
  // A single frame after the release is enough, so the laser and the tool's animation stop without
  // a fade.
  EXPECT_FALSE(Object(Names::Laser).activeSelf());
  EXPECT_FALSE(tool._animator->enabled());
  EXPECT_TRUE(Object(Names::HairParticles).activeSelf()) << "the release leaves the particles' object on";
}

// Wires a paint surface, its change counter, a particle system and the behaviour by hand. The
// members are built in the order they are declared, so object must stay above the components added
// to it.
class HairParticlesTest : public clinic::testing::TestWorld {
 protected:
  engine::GameObject& object = world.CreateObject("Hair");
  engine::paint::PaintSurface& surface = object.AddComponent<engine::paint::PaintSurface>();
  engine::paint::ChangeCounter& counter = object.AddComponent<engine::paint::ChangeCounter>();
  engine::ParticleSystem& particles = world.CreateObject("Particles").AddComponent<engine::ParticleSystem>();
  Game::HairToolBehaviour& behaviour = object.AddComponent<Game::HairToolBehaviour>();
  // The left edge of the next unpainted texel; the surface runs from -0.5 to 0.5.
  float nextX = -0.5f;

  void SetUp() override {
    surface.width = 64;
    surface.height = 4;
    counter.surface = &surface;
    behaviour.Counter = &counter;
    behaviour._hairParticle = &particles;
    // The first frame comes after the wiring, so the components do not start with empty
    // references.
    StepFrames();
  }
  // One frame in which `texels` more texels are painted, side by side.
  void PaintFrame(int texels) {
    // Paints at the centre of a texel, in the bottom row: with 4 rows that is -0.5 + 0.125 =
    // -0.375. The radius of 0.001 is far below a texel's width of 1/64, so a call changes one
    // texel. A test may paint 64 of them before running off the row.
    for (int i = 0; i < texels; ++i, nextX += 1.0f / 64.0f)
      surface.PaintAt({nextX + 0.5f / 64.0f, -0.375f, 0.0f}, 0.001f, engine::Color::black);
    StepFrames();
  }
};

TEST_F(HairParticlesTest, ParticlesEmitWhileTheCounterGrowsByMoreThanSkipAndAtMostThirtyFramesAfter) {
  behaviour._skip = 2;
  // Growth has to exceed _skip, so 2 new texels at a _skip of 2 count as nothing.
  PaintFrame(2);
  StepFrames(3);
  EXPECT_FALSE(particles.emission.enabled) << "growth of _skip is not painting";

  // Three texels per frame are above the limit of 2, so these five frames count as painting. With
  // the 2 from before, 17 of the row's 64 texels are used.
  for (int i = 0; i < 5; ++i) PaintFrame(3);
  StepFrames();
  EXPECT_TRUE(particles.emission.enabled);
  int framesOn = 0;
  // Forty frames without paint outlast the window of 30, so the emission must be seen to go off
  // within the loop. The lower bound of 10 shows that it does not stop with the last stroke
  // either.
  for (int i = 0; i < 40; ++i) {
    StepFrames();
    framesOn += particles.emission.enabled ? 1 : 0;
  }
  EXPECT_GT(framesOn, 10);
  EXPECT_LT(framesOn, 30) << "at most 30 frames from the last growth";
  EXPECT_FALSE(particles.emission.enabled);
}

using CameraAngleFollowerTest = clinic::testing::TestWorld;

TEST_F(CameraAngleFollowerTest, TheCameraAngleFollowerCopiesItsTargetsAnglesPlusItsOffset) {
  auto& target = world.CreateObject("Target");
  target.transform().SetEulerAngles({10.0f, 20.0f, 0.0f});
  auto& camera = world.CreateObject("Camera").AddComponent<Game::CameraAngleFollower>();
  // Target, offset and method are set before the first frame, so the rigid copy is complete after
  // a single step: 10 + 5 = 15 in x and 20 in y.
  camera.TargetToFollow = &target.transform();
  camera.SetOffset({5.0f, 0.0f, 0.0f});
  camera.FollowMethod = Game::CameraAngleFollower::FollowType::Rigid;
  StepFrames();
  Vector3 angles = camera.transform().eulerAngles();
  EXPECT_NEAR(angles.x, 15.0f, 1e-3f);
  EXPECT_NEAR(angles.y, 20.0f, 1e-3f);

  camera.ChangeFollowMethod(Game::CameraAngleFollower::FollowType::Lerp);
  // The y angle now has 12 degrees to go, from 20 to 32, and one frame closes a twelfth of it,
  // giving 21. A rigid follower would already read 32.
  target.transform().SetEulerAngles({10.0f, 32.0f, 0.0f});
  StepFrames();
  angles = camera.transform().eulerAngles();
  EXPECT_NEAR(angles.y, 21.0f, 1e-3f) << "FollowSpeed / 60 of the gap per frame";
}

}  // namespace
}  // namespace hair_implant_test
