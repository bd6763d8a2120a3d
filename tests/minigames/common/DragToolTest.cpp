// The drag-tool idiom: the finger moves only the raw target, within bounds, on
// the tool's axes; the tool glides after it and tilts with its place; a tool
// takes the finger only once its entrance has ended.
#include <gtest/gtest.h>

#include "core/gamedata/GameDataManager.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/DragTool.h"
#include "minigames/common/TransientDragTool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/input/PointerEventData.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/tween/Tween.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace MiniGames::Common;
using engine::Vector2;
using engine::Vector3;
using Axis = DragAxes::Axis;

// Drives the drag tools through the input handler's events and checks the two objects they work
// on. A drag changes the raw target at once, scaled and clamped; the moving object then catches up
// over the following frames, and its tilt is worked out from its own place. Tests of the whole
// path call Initialize, raise drags and step time, while the tilt tests and the growing-axis test
// call Tilt or DragTarget directly. The later tests cover the haptic tap, the stopping of tweens,
// and the entrance and exit slides around the tool's working life.
class Tool : public DragToolController {
 public:
  explicit Tool(DragAxes axes = {}, DragTilt tilt = {}) : DragToolController(axes, tilt) {}
  int selects = 0;
  void OnObjectSelected(engine::PointerEventData& /*data*/) override { ++selects; }
};

class DragToolTest : public clinic::testing::TestWorld {
 protected:
  // The target and the moving object are both children of the root, so moving or turning the root
  // is what makes local and world values differ in the tests below.
  engine::GameObject& root = world.CreateObject("ToolRoot");
  engine::GameObject& target = world.CreateObject("Target", &root.transform());
  engine::GameObject& moving = world.CreateObject("Moving", &root.transform());
  GenericInputHandler& input = world.CreateObject("Touch").AddComponent<GenericInputHandler>();

  // Wires a tool on the root but does not initialize it, so a test can still set bounds, tilt
  // values or slides first.
  Tool& Make(DragAxes axes = {}, DragTilt tilt = {}) {
    auto& tool = root.AddComponent<Tool>(axes, tilt);
    tool._inputManager = &input;
    tool._movingObject = &moving;
    tool._targetPosWithoutLerp = &target.transform();
    return tool;
  }
  // The input handler's drag of the tracked finger.
  void Drag(Vector2 delta) {
    engine::PointerEventData data;
    data.delta = delta;
    input.OnDrag.Raise(data);
  }
};

TEST_F(DragToolTest, TheDragMovesTheTargetOnTheToolsAxesWithinItsBounds) {
  struct Case {
    const char* what;
    DragAxes axes;
    Vector2 delta;
    Vector3 target;
  };
  // Each pixel counts 0.1 and the x and y bounds default to 1, so a drag of (50, 12) asks for (5,
  // 1.2) and ends on (1, 1).
  const Case cases[] = {
      {"defaults: 0.1 per pixel", {}, {3, -4}, {0.3f, -0.4f, 0.0f}},
      {"a drag past a bound stops on it", {}, {50, 12}, {1.0f, 1.0f, 0.0f}},
      {"x minus, y plus", DragAxes::Two(DragSpace::World, Axis::X, -1, Axis::Y, 1), {3, 2}, {-0.3f, 0.2f, 0.0f}},
      {"second axis z within the y bounds",
       DragAxes::Two(DragSpace::World, Axis::X, 1, Axis::Z, 1),
       {2, 30},
       {0.2f, 0.0f, 1.0f}},
      {"three axes: x by delta x, y and z by delta y",
       DragAxes::Three(DragSpace::World, {1, 0, 0}, {0, 1, 1}),
       {1, 30},
       {0.1f, 1.0f, 0.5f}},
      {"three axes: z shrinks with delta x",
       DragAxes::Three(DragSpace::World, {1, 0, -1}, {0, 1, 0}),
       {4, 0},
       {0.4f, 0.0f, -0.4f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    target.transform().SetPosition({0, 0, 0});
    Tool& tool = Make(c.axes);
    // The z bound differs from the y bound on purpose. With three axes, 30 pixels ask for 3 and z
    // stops at 0.5; with z as the second of two axes, the same drag stops at 1, the y bound.
    tool._zMax = 0.5f;
    tool.Initialize();
    Drag(c.delta);
    const Vector3 p = target.transform().position();
    EXPECT_NEAR(p.x, c.target.x, 1e-5f);
    EXPECT_NEAR(p.y, c.target.y, 1e-5f);
    EXPECT_NEAR(p.z, c.target.z, 1e-5f);
    // No frame has been stepped since the drag, so only the target can have changed.
    EXPECT_EQ(moving.transform().position(), Vector3(0, 0, 0)) << "the drag step leaves the tool where it is";
    // The input handler, target and moving object are shared by the cases, so each tool is
    // disposed and destroyed before the next one is made on the same root.
    tool.Dispose();
    world.Destroy(&tool);
    StepFrames();
  }
}

TEST_F(DragToolTest, ALocalToolMovesInItsParentsSpace) {
  root.transform().SetPosition({5, 0, 0});
  Tool& tool = Make(DragAxes::Two(DragSpace::Local, Axis::X, 1, Axis::Y, 1));
  tool.Initialize();
  // Two pixels give 0.2 in the parent's space; with the root at x 5 the tool must settle at world
  // x 5.2.
  Drag({2, 0});
  EXPECT_NEAR(target.transform().localPosition().x, 0.2f, 1e-5f);
  StepSeconds(1.0);
  EXPECT_NEAR(moving.transform().position().x, 5.2f, 1e-3f);
}

TEST_F(DragToolTest, ATargetDraggedInItsParentCanBeFollowedInTheWorld) {
  // The target's parent stands apart from the tool's, so the two spaces differ.
  engine::GameObject& rig = world.CreateObject("Rig");
  rig.transform().SetPosition({3, 0, 0});
  // The target keeps its local place of 0 under the rig, so it stands at world x 3 and the drag
  // starts from local 0.
  target.transform().SetParent(&rig.transform(), false);
  DragAxes axes = DragAxes::Two(DragSpace::Local, Axis::X, 1, Axis::Y, 1);
  // Dragging stays local to the rig while following uses world places: the target reaches local
  // 0.2, which is world 3.2. Copying the local value would leave the tool at 0.2, since its own
  // parent is at the origin.
  axes.followSpace = DragSpace::World;
  Tool& tool = Make(axes);
  tool.Initialize();
  Drag({2, 0});
  EXPECT_NEAR(target.transform().localPosition().x, 0.2f, 1e-5f);
  StepSeconds(1.0);
  EXPECT_NEAR(moving.transform().position().x, target.transform().position().x, 1e-3f);
}

TEST_F(DragToolTest, TheToolGlidesToTheBoundAndStops) {
  Tool& tool = Make();
  EXPECT_NEAR(tool.SmoothTime(), 0.109f, 0.001f);
  tool.Initialize();
  // Forty pixels ask for 4, so the target sits on the bound at 1 straight away. One frame must
  // bring the tool only part of the way, and it must not overshoot the bound later.
  Drag({40, 0});
  StepFrames();
  const float afterOneFrame = moving.transform().position().x;
  EXPECT_GT(afterOneFrame, 0.0f);
  EXPECT_LT(afterOneFrame, 1.0f);
  StepSeconds(1.5);
  EXPECT_NEAR(moving.transform().position().x, 1.0f, 1e-3f);
  EXPECT_LE(moving.transform().position().x, 1.0f + 1e-4f);

  // Disposed, it stops following.
  tool.Dispose();
  // A tool that still followed would be drawn back from 1 by this drag.
  Drag({-40, 0});
  StepSeconds(0.5);
  EXPECT_NEAR(moving.transform().position().x, 1.0f, 1e-3f);
}

TEST_F(DragToolTest, BothTiltFormsFollowThePlaceOfTheTool) {
  Tool& byPosition = Make({}, {TiltForm::RotationValue, TiltTiming::EveryFrame});
  byPosition._rotationValue.Max = {20.0f, 10.0f, 5.0f};
  moving.transform().SetPosition({0.5f, -0.5f, 0.0f});
  byPosition.Tilt();
  // Euler angles may be read back as 355 instead of -5, so the signed angles here are compared
  // through DeltaAngle. The axes cross: the height tilts around x, the sideways place around y and
  // z.
  const Vector3 angles = moving.transform().eulerAngles();
  EXPECT_NEAR(engine::DeltaAngle(0.0f, angles.x), -5.0f, 1e-3f);  // y × Max.y
  EXPECT_NEAR(engine::DeltaAngle(0.0f, angles.y), 10.0f, 1e-3f);  // x × Max.x
  EXPECT_NEAR(engine::DeltaAngle(0.0f, angles.z), 2.5f, 1e-3f);   // x × Max.z
  world.Destroy(&byPosition);
  StepFrames();

  Tool& byPlace = Make({}, {TiltForm::RotationValues, TiltTiming::WhileEnabled});
  // The x range sets the angle around y and the y range the angle around x. Place 0.5 within -1 to
  // 1 is three quarters of the way, and -30 + 0.75 × 60 = 15.
  byPlace._rotationValuesX = {-30.0f, 30.0f};
  byPlace._rotationValuesY = {0.0f, 40.0f};
  moving.transform().SetPosition({0.5f, 3.0f, 0.0f});  // y beyond its bounds: the lerp clamps
  byPlace.Tilt();
  const Vector3 placed = moving.transform().eulerAngles();
  EXPECT_NEAR(placed.x, 40.0f, 1e-3f);
  EXPECT_NEAR(placed.y, 15.0f, 1e-3f);
}

TEST_F(DragToolTest, ALocalToolTiltsByItsPlaceInTheParentOrInTheWorld) {
  root.transform().SetPosition({0.5f, 0.0f, 0.0f});
  const DragAxes local = DragAxes::Two(DragSpace::Local, Axis::X, 1, Axis::Y, 1);
  for (bool fromWorld : {false, true}) {
    SCOPED_TRACE(fromWorld ? "world place" : "local place");
    DragTilt tilt{TiltForm::RotationValues, TiltTiming::WhileEnabled};
    tilt.fromWorldPosition = fromWorld;
    Tool& tool = Make(local, tilt);
    tool._rotationValuesX = {-30.0f, 30.0f};
    // The same spot gives two answers: local x 0 is the middle of the range, so 0 degrees, while
    // world x 0.5 gives 15.
    moving.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});  // world x 0.5
    tool.Tilt();
    EXPECT_NEAR(engine::DeltaAngle(0.0f, moving.transform().eulerAngles().y), fromWorld ? 15.0f : 0.0f, 1e-3f);
    world.Destroy(&tool);
    StepFrames();
  }
}

TEST_F(DragToolTest, TheTweakedTiltReadsTheLocalPlaceAndSetsWorldOrLocalAngles) {
  // The turned parent sets world and local angles 30 degrees apart around y, so writing the angles
  // in the wrong space would fail the check.
  root.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
  for (DragSpace angles : {DragSpace::World, DragSpace::Local}) {
    Tool& tool = Make({}, {TiltForm::Tweaked, TiltTiming::WhileEnabled, angles});
    tool._rotateAmount = 10.0f;
    tool._rotateXTweak = 5.0f;
    tool._rotateYTweak = -2.0f;
    tool._rotateZTweak = 7.0f;
    moving.transform().SetLocalPosition({0.5f, -1.0f, 0.0f});
    tool.Tilt();
    const Vector3 set =
        angles == DragSpace::World ? moving.transform().eulerAngles() : moving.transform().localEulerAngles();
    EXPECT_NEAR(engine::DeltaAngle(0.0f, set.x), 15.0f, 1e-3f);  // 5 - 10 × (-1)
    EXPECT_NEAR(engine::DeltaAngle(0.0f, set.y), -7.0f, 1e-3f);  // -2 - 0.5 × 10
    EXPECT_NEAR(engine::DeltaAngle(0.0f, set.z), 7.0f, 1e-3f);
    world.Destroy(&tool);
    StepFrames();
  }
}

TEST_F(DragToolTest, TheTweakedTiltCanReadTheWorldPlace) {
  root.transform().SetPosition({1.0f, 2.0f, 0.0f});
  Tool& tool = Make({}, {TiltForm::Tweaked, TiltTiming::WhileEnabled, DragSpace::World, DragSpace::World});
  tool._rotateAmount = 10.0f;
  // The local place would give 10 and -5 instead, so the expected angles show which place was
  // read.
  moving.transform().SetLocalPosition({0.5f, -1.0f, 0.0f});  // world (1.5, 1, 0)
  tool.Tilt();
  const Vector3 set = moving.transform().eulerAngles();
  EXPECT_NEAR(engine::DeltaAngle(0.0f, set.x), -10.0f, 1e-3f);  // 0 - 10 × 1
  EXPECT_NEAR(engine::DeltaAngle(0.0f, set.y), -15.0f, 1e-3f);  // 0 - 1.5 × 10
}

class TransientTool : public TransientDragTool {};

TEST_F(DragToolTest, ATransientToolTapsOnPressAndItsReleaseStopsTheTargetsTweens) {
  world.CreateObject("GameDataManager").AddComponent<MiniGameSystem::Managers::GameDataManager>().Initialize();
  auto& tool = root.AddComponent<TransientTool>();
  tool._inputManager = &input;
  tool._movingObject = &moving;
  tool._targetPosWithoutLerp = &target.transform();
  tool.Initialize();
  engine::PointerEventData press;
  input.OnSelect.Raise(press);
  const auto& calls = world.Get<engine::sdk::Haptics>().Recorder().Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().kind, engine::sdk::HapticCallKind::Transient);
  EXPECT_FLOAT_EQ(calls.back().intensity, 0.55f);
  EXPECT_FLOAT_EQ(calls.back().sharpness, 0.2f);

  // The release comes 0.2 s into a one-second tween. The target must then hold its place for
  // longer than the tween had left, not jump to the tween's end at 3.
  engine::Tween::MoveX(target, 3.0f, 1.0f);
  StepSeconds(0.2);
  input.OnRelease.Raise(press);
  EXPECT_FALSE(engine::Tween::IsTweening(target));
  const float stopped = target.transform().position().x;
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(target.transform().position().x, stopped);
}

TEST_F(DragToolTest, AnAxisThatOnlyGrowsIgnoresDragsBackAndKeepsTheUnclampedPlace) {
  DragAxes axes = DragAxes::Three(DragSpace::Local, {1, 0, -1}, {0, 1, 0});
  axes.onlyGrows[0] = true;
  Tool& tool = Make(axes);
  // On x, 5 pixels give 0.5 and the drag back by 3 is ignored. On z, the same drags give -0.5 and
  // then +0.3, which leaves -0.2.
  tool.DragTarget({5, 0});
  tool.DragTarget({-3, 0});
  EXPECT_NEAR(target.transform().localPosition().x, 0.5f, 1e-5f);
  EXPECT_NEAR(target.transform().localPosition().z, -0.2f, 1e-5f) << "the other axes take the drag back";
  // Twenty pixels add 2 to the 0.5 already reached: the unclamped place keeps 2.5 while the target
  // stops at 1.
  tool.DragTarget({20, 0});
  EXPECT_FLOAT_EQ(target.transform().localPosition().x, 1.0f);
  EXPECT_NEAR(tool._unclampedPosition.x, 2.5f, 1e-5f);
}

TEST_F(DragToolTest, ATouchBeforeTheEntranceEndsReachesTheToolOnlyAfterIt) {
  Tool& tool = Make();
  tool._hasEntrance = true;
  tool._entrance = {ToolSlide::Axis::X, false, 0.0f, 0.5f, 0.0f, engine::EaseType::OutBack};
  // The root starts at -2 and the entrance brings it to 0 in half a second, carrying both children
  // along.
  root.transform().SetPosition({-2, 0, 0});
  tool.Initialize();
  engine::PointerEventData press;
  // The press and the drag arrive while the entrance is still running, so neither may reach the
  // tool.
  input.OnSelect.Raise(press);
  Drag({5, 0});
  EXPECT_EQ(tool.selects, 0);
  EXPECT_FALSE(tool.DragTool::_enabled);
  StepSeconds(0.6);
  EXPECT_NEAR(root.transform().position().x, 0.0f, 1e-4f);
  EXPECT_TRUE(tool.DragTool::_enabled);
  // The slide moves both objects in the world, so the target is compared with the moving object
  // and not with a fixed place. An accepted drag would show as a gap of 0.5.
  EXPECT_NEAR(target.transform().position().x, moving.transform().position().x, 1e-5f)
      << "the early drag did not move the target";
  // No new press is needed for this drag to count. No frame follows it, so the moving object has
  // not begun to close the gap of 5 × 0.1 = 0.5.
  Drag({5, 0});
  EXPECT_NEAR(target.transform().position().x, moving.transform().position().x + 0.5f, 1e-4f);

  // The exit slides it out and deactivates it.
  tool._hasExit = true;
  tool._exit = {ToolSlide::Axis::X, false, -2.0f, 0.3f, 0.0f, engine::EaseType::InBack};
  // With an exit set, disposing starts a slide of 0.3 s, and the root is deactivated once it has
  // run; 0.4 s is enough for both.
  tool.Dispose();
  StepSeconds(0.4);
  EXPECT_FALSE(root.activeSelf());
}

}  // namespace
