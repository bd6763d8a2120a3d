// The floating joystick under real touches: a table of touch paths and the knob
// offsets and centres they give, for the form that keeps the knob's offset on
// release and the form that recentres it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/fever_drop/FeverDropChain.h"
#include "minigames/hand_cleaning/HandCleaningChain.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PhysicsRaycaster.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace stage_test {
namespace {

using engine::Vector2;
namespace StageBased = MiniGames::StageBased;
namespace FeverDrop = MiniGames::FeverDrop;
namespace HandCleaning = MiniGames::HandCleaning;

// Each table row is a path of touches replayed on a joystick's collider in front of a camera, one
// step a frame, and compared with the ratios, centre and event counts it should give. A ratio is
// the touch's distance from the centre divided by the radius, with its length held to 1. Build
// chooses the form: the FeverDrop input keeps the knob's offset on release, the HandCleaning input
// recentres it. Only moves report a ratio; presses and releases are counted through their own
// events.
enum class Touch { Down, Move, Up };
struct Step {
  Touch touch;
  Vector2 at;
};

struct JoystickCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  std::string name;
  // Chooses both the joystick class to build and the radius expected of it.
  bool recentring;
  std::vector<Step> path;
  std::vector<Vector2> dragged;  // what OnDragging carried, in order
  Vector2 centre;                // _dpadCenter at the end
  Vector2 ratio;                 // currentDeltaRatio at the end
};

// 1080 pixels wide: R = 270 for the keeping form, 240 for the recentring one.
constexpr float R = 270.0f;
// The table's expected values are worked out from these radii, so the test compares the joystick's
// own radius with them before it plays a path.
constexpr float RC = 240.0f;

// In the keeping form a move from 540 to 675 is 135 / 270 = 0.5. A move three radii up, to 1310,
// pulls the centre along to 1310 - 270 = 1040. After a release at 0.5, a touch at 300 puts the
// centre at 300 - 135 = 165, so a move to 301 gives 136 / 270, about 0.504.
std::vector<JoystickCase> Cases() {
  // In the recentring form a release at 660 moves the centre to 660 and the ratio to zero. The
  // next touch at 300 is its own centre, so a move to 360 gives 60 / 240 = 0.25.
  return {
      {"HalfRightIsHalfARadius",
       false,
       {{Touch::Down, {540, 960}}, {Touch::Move, {675, 960}}},
       {{0.5f, 0}},
       {540, 960},
       {0.5f, 0}},
      {"ThreeRadiiAwayDragsTheCentreToOneBehind",
       false,
       {{Touch::Down, {540, 500}}, {Touch::Move, {540, 500 + 3 * R}}},
       {{0, 1}},
       {540, 500 + 2 * R},
       {0, 1}},
      {"ATouchAfterAReleaseStartsAtTheKeptOffset",
       false,
       {{Touch::Down, {540, 960}},
        {Touch::Move, {675, 960}},
        {Touch::Up, {675, 960}},
        {Touch::Down, {300, 600}},
        {Touch::Move, {301, 600}}},
       {{0.5f, 0}, {(301 - (300 - 0.5f * R)) / R, 0}},
       {300 - 0.5f * R, 600},
       {(301 - (300 - 0.5f * R)) / R, 0}},
      {"AReleaseKeepsTheKnobsOffset",
       false,
       {{Touch::Down, {540, 960}}, {Touch::Move, {540, 1095}}, {Touch::Up, {540, 1095}}},
       {{0, 0.5f}},
       {540, 960},
       {0, 0.5f}},
      {"RecentringReleaseCentresTheKnob",
       true,
       {{Touch::Down, {540, 960}}, {Touch::Move, {660, 960}}, {Touch::Up, {660, 960}}},
       {{0.5f, 0}},
       {660, 960},
       {0, 0}},
      {"RecentringFormReportsTheOffsetFromTheNewTouch",
       true,
       {{Touch::Down, {540, 960}},
        {Touch::Move, {660, 960}},
        {Touch::Up, {660, 960}},
        {Touch::Down, {300, 600}},
        {Touch::Move, {360, 600}}},
       {{0.5f, 0}, {60 / RC, 0}},
       {300, 600},
       {60 / RC, 0}},
  };
}

class FloatingJoystickTest : public clinic::testing::TestWorld, public ::testing::WithParamInterface<JoystickCase> {
 protected:
  StageBased::FloatingJoystick* joystick = nullptr;
  std::vector<Vector2> dragged;
  int selected = 0;
  int released = 0;

  // The concrete class is a template argument, while the tests go through the common base pointer.
  template <class Joystick>
  void Build() {
    auto& cameraObject = world.CreateObject("Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>();
    auto& area = world.CreateObject("TouchArea", &cameraObject.transform());
    area.transform().SetLocalPosition({0, 0, 2});
    // Wide enough, at two units from the camera, for the table's touches to land on it.
    area.AddComponent<engine::BoxCollider>().size = {20, 20, 0.1f};
    joystick = &area.AddComponent<Joystick>();
    joystick->OnDragging.Add([this](Vector2 ratio) { dragged.push_back(ratio); });
    joystick->OnSelected.Add([this] { ++selected; });
    joystick->OnRelease.Add([this] { ++released; });
    // One frame passes before the radius is read and the first touch is sent.
    StepFrames(1);
  }
};

TEST_P(FloatingJoystickTest, FollowsTheTouchPath) {
  const JoystickCase& c = GetParam();
  if (c.recentring)
    Build<HandCleaning::HandCleaning_JoystickInput>();
  else
    Build<FeverDrop::FeverDrop_BagInput>();
  EXPECT_FLOAT_EQ(joystick->_dpadRadius, c.recentring ? RC : R);

  auto& input = world.Get<engine::InputSystem>();
  int downs = 0;
  int ups = 0;
  for (const Step& step : c.path) {
    // The comma keeps the count inside the condition, so only presses raise it.
    if (step.touch == Touch::Down) input.TouchDown(0, step.at), ++downs;
    if (step.touch == Touch::Move) input.TouchMove(0, step.at);
    if (step.touch == Touch::Up) input.TouchUp(0, step.at), ++ups;
    // Each step gets a frame of its own, so a press and the move after it are handled apart.
    StepFrames(1);
  }
  // Stops the test on a mismatch, because the loop indexes both lists by the same counter.
  ASSERT_EQ(dragged.size(), c.dragged.size());
  for (std::size_t i = 0; i < dragged.size(); ++i) {
    EXPECT_NEAR(dragged[i].x, c.dragged[i].x, 1e-4f) << "drag " << i;
    EXPECT_NEAR(dragged[i].y, c.dragged[i].y, 1e-4f) << "drag " << i;
    // A ratio never leaves the unit circle; the small allowance is for rounding.
    EXPECT_LE(glm::length(dragged[i]), 1.0f + 1e-5f);
  }
  EXPECT_NEAR(joystick->_dpadCenter.x, c.centre.x, 1e-2f);
  EXPECT_NEAR(joystick->_dpadCenter.y, c.centre.y, 1e-2f);
  EXPECT_NEAR(joystick->currentDeltaRatio.x, c.ratio.x, 1e-4f);
  EXPECT_NEAR(joystick->currentDeltaRatio.y, c.ratio.y, 1e-4f);
  // Selection and release fire once for each press and each lift, however many moves lie between.
  EXPECT_EQ(selected, downs);
  EXPECT_EQ(released, ups);
}

INSTANTIATE_TEST_SUITE_P(Paths, FloatingJoystickTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// Runs without a table row, so GetParam must not be called here.
TEST_F(FloatingJoystickTest, ResetInitialRatioCentresTheKnobForTheNextTool) {
  Build<FeverDrop::FeverDrop_BagInput>();
  auto& input = world.Get<engine::InputSystem>();
  input.TouchDown(0, {540, 960});
  input.TouchMove(0, {675, 960});
  input.TouchUp(0, {675, 960});
  // The press, move and lift all arrive in one frame and still yield one drag, as the count of two
  // below shows.
  StepFrames(1);
  joystick->ResetInitialRatio();
  input.TouchDown(0, {300, 600});
  input.TouchMove(0, {330, 600});
  StepFrames(1);
  ASSERT_EQ(dragged.size(), 2u);
  // Without the reset the kept offset of 0.5 would put the centre at 165 and give 165 / 270, about
  // 0.61, instead of 30 / 270, about 0.11.
  EXPECT_NEAR(dragged[1].x, 30 / R, 1e-4f);
}

}  // namespace
}  // namespace stage_test
