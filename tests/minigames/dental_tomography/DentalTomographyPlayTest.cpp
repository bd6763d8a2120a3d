// DentalTomography's scanner and teeth driven by touches on the activated template.
#include <gtest/gtest.h>

#include <vector>

#include <cmath>

#include "app/autoplay/DentalTomographyPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/sdk/haptics/Haptics.h"
#include "tests/minigames/dental_tomography/DentalTomographyFixture.h"

namespace dental_test {
namespace {

using engine::sdk::HapticTypes;

// Drives the two stages through simulated touches: dragging the scanner head until it snaps, then
// tapping the marked teeth until the level finishes. Tests of the second stage let the scripted
// player win the first, then wait out the camera's move before tapping. Settings are changed
// before Start, because the template is built from them there. Times are compared with the delays
// in those settings or with fixed sums of them.
struct LimitCase {
  engine::Vector2 step;  // pixels per frame, 40 frames
  float x;               // where the head stops
  float y;
};
class DentalTomographyLimitTest : public DentalTomographyTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(DentalTomographyLimitTest, TheHeadStopsAtItsLimits) {
  Start();
  // The drag begins just after the opening delay, so all 40 frames of it count.
  StepSeconds(settings.controller._firstStageAnimDelay + 0.05);
  Drag(GetParam().step, 40);
  // Dragging right raises x and dragging up lowers y. Unclamped, the four drags would end at x =
  // 80, x = -40, y = -20 and y = 100; each stops at its limit and the other angle stays put.
  EXPECT_NEAR(Head().Angles().x, GetParam().x, 1e-3);
  EXPECT_NEAR(Head().Angles().y, GetParam().y, 1e-3);
  EXPECT_TRUE(stages.empty());
}

// From (20, 40): 40 × 30 px at 0.05 degrees a pixel is 60 degrees.
INSTANTIATE_TEST_SUITE_P(Drags, DentalTomographyLimitTest,
                         ::testing::Values(LimitCase{{30, 0}, 30, 40}, LimitCase{{-30, 0}, -30, 40},
                                           LimitCase{{0, 30}, 20, -5}, LimitCase{{0, -30}, 20, 60}));

TEST_F(DentalTomographyTest, TheSnapReportsTheStageOnceAndTheHeadTakesNoMoreDrags) {
  Start();
  clinic::autoplay::DentalTomographyPlayer player;
  // SnapByPlayer gives -1 when no snap comes within its 1200 frames, so this bound also rejects a
  // player that never succeeds.
  ASSERT_GT(SnapByPlayer(player), settings.controller._firstStageAnimDelay);
  EXPECT_EQ(world.Find(Scene::DragArea), nullptr) << "the drag area goes with the first stage";
  // The head turns to zero over the rotation time, so the angles are read only after it.
  StepSeconds(settings.scanner._rotateTime + 0.1);
  EXPECT_NEAR(Head().Angles().x, 0.0f, 1e-3);
  EXPECT_NEAR(Head().Angles().y, 0.0f, 1e-3);
  EXPECT_FALSE(Head().IsEnabled());
  StepSeconds(1);
  EXPECT_EQ(stages.size(), 1u);
}

TEST_F(DentalTomographyTest, EachToothCountsOnceAndTheLastEndsTheLevelOnTime) {
  Start();
  clinic::autoplay::DentalTomographyPlayer player;
  ASSERT_GT(SnapByPlayer(player), 0);
  // Marks cannot be tapped until the camera has reached the teeth.
  StepSeconds(settings.controller._secondStageAnimDelay + 0.05);
  auto* teeth = controller->_toothManager.Get();
  const std::size_t count = settings.levels[0].teeth.size();
  engine::Camera* camera = controller->GameCamera();
  double lastTapAt = 0;
  for (engine::BoxCollider* mark : world.FindObjectsOfType<engine::BoxCollider>()) {
    // The search returns box colliders of every kind; the tag keeps only the tooth marks.
    if (!mark->gameObject().CompareTag(Scene::ToothMarkTag)) continue;
    const engine::Vector3 at = camera->WorldToScreenPoint(mark->transform().position());
    // Both taps land on the same screen point, so the second one tries to count a tooth already
    // counted.
    for (int twice = 0; twice < 2; ++twice) {
      Touches().TouchDown(0, {at.x, at.y});
      StepFrames();
      Touches().TouchUp(0, {at.x, at.y});
      StepFrames();
    }
    // Read after the second tap, a few frames later than the tap that counted; the 12 frame (0.2
    // s) tolerance below covers that gap too.
    lastTapAt = Now() - startedAt;
  }
  EXPECT_EQ(teeth->CurrentToothCount(), static_cast<float>(count)) << "a second tap on a tooth counts nothing";
  // The outro 1.5 s and the finish 4 s after the last tap.
  StepSeconds(1.3);
  EXPECT_NE(world.Find(Scene::Device), nullptr);
  StepSeconds(0.3);
  EXPECT_EQ(world.Find(Scene::Device), nullptr) << "the scanner goes with the outro";
  EXPECT_EQ(world.Get<engine::sdk::Haptics>().Recorder().Patterns().back(), HapticTypes::Success);
  // Brings the wait to 1.3 + 0.3 + 2.5 = 4.1 s, just past the finish.
  StepSeconds(2.5);
  ASSERT_EQ(finishes.size(), 1u);
  // Three delayed calls in a row, each taking the delta of the frame it starts in.
  EXPECT_NEAR(finishes[0] - lastTapAt, 4.0, 12.0 / 60);
}

TEST_F(DentalTomographyTest, WithOneToothLeftTheLevelWaitsForIt) {
  Start();
  clinic::autoplay::DentalTomographyPlayer player;
  ASSERT_GT(SnapByPlayer(player), 0);
  StepSeconds(settings.controller._secondStageAnimDelay + 0.05);
  engine::Camera* camera = controller->GameCamera();
  std::vector<engine::Vector2> marks;
  for (engine::BoxCollider* mark : world.FindObjectsOfType<engine::BoxCollider>()) {
    if (!mark->gameObject().CompareTag(Scene::ToothMarkTag)) continue;
    const engine::Vector3 at = camera->WorldToScreenPoint(mark->transform().position());
    marks.push_back({at.x, at.y});
  }
  // With a single mark the loop below would tap nothing, and the wait would prove little.
  ASSERT_GT(marks.size(), 1u);
  auto tap = [&](engine::Vector2 at) {
    for (int twice = 0; twice < 2; ++twice) {
      Touches().TouchDown(0, at);
      StepFrames();
      Touches().TouchUp(0, at);
      StepFrames();
    }
  };
  for (std::size_t i = 0; i + 1 < marks.size(); ++i) tap(marks[i]);
  ASSERT_EQ(controller->_toothManager->CurrentToothCount(), static_cast<float>(marks.size() - 1));
  // Longer than the 4 s from last tooth to finish, so a level ending one tooth early would show up
  // here.
  StepSeconds(6.0);
  EXPECT_TRUE(finishes.empty());
  EXPECT_NE(world.Find(Scene::Device), nullptr) << "no outro before the last tooth";
  tap(marks.back());
  StepSeconds(4.5);
  EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(DentalTomographyTest, AGaugeWithAnEmptyRangeIsLoggedAndNeverDividesByZero) {
  // Equal limits make the range zero, the divisor when an angle is turned into an arrow position.
  settings.scanner._yClampMin = settings.scanner._yClampMax = 10.0f;
  Start();
  EXPECT_TRUE(log.Contains("its angle range is empty"));
  auto& right = *Head()._barRight.Get();
  // With no range to measure against, the arrow rests at its minimum.
  EXPECT_EQ(right.CalculateArrowZPosition(10.0f), right._minArrowZ);
  StepSeconds(settings.controller._firstStageAnimDelay + 0.05);
  // Moves the head by touch as well, so the gauge is updated in play; a NaN from 0 / 0 would reach
  // the arrow's transform and fail the check.
  Drag({5, 5}, 5);
  EXPECT_TRUE(std::isfinite(right._arrow.Get()->transform().localPosition().z));
}

TEST_F(DentalTomographyTest, ALevelWithoutTeethOrNoLevelsIsLoggedWithoutIndexing) {
  // The level entry itself stays, so the message comes from the check on its teeth.
  settings.levels[0].teeth.clear();
  Start();
  EXPECT_TRUE(log.Contains("the level has no teeth"));
}

TEST_F(DentalTomographyTest, NoLevelEntriesIsLoggedAndTheGameDoesNotStart) {
  settings.levels.clear();
  Start();
  EXPECT_TRUE(log.Contains("no level entry"));
  // Gives a delayed start time to happen before the head is checked.
  StepSeconds(2);
  EXPECT_FALSE(Head().IsEnabled());
}

}  // namespace
}  // namespace dental_test
