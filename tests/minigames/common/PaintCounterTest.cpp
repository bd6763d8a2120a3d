// Paint progress counters over the painting stand-in: the end is raised once,
// when the count of changed texels passes the threshold in the trend's direction.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/common/ChangeCounterBehaviour.h"
#include "minigames/common/PaintedOver.h"
#include "platform/engine/GameObject.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintSurface.h"
#include "tests/support/TestWorld.h"

namespace {

namespace PP = MiniGames::PosterPaint_Minigame::PosterPaintScripts;
using engine::paint::ChangeCounter;
using engine::paint::PaintSurface;

class PaintCounterTest : public clinic::testing::TestWorld {
 protected:
  // 100 x 20 texels of 0.01 units: texel i of the first rows is painted by Paint.
  PaintSurface& surface = world.CreateObject("Skin").AddComponent<PaintSurface>();
  ChangeCounter& counter = surface.gameObject().AddComponent<ChangeCounter>();
  PP::ChangeCounterBehaviour& behaviour = world.CreateObject("Counter").AddComponent<PP::ChangeCounterBehaviour>();
  std::vector<std::string> ends;

  PaintCounterTest() {
    surface.width = 100;
    surface.height = 20;
    surface.size = {1.0f, 0.2f};
    counter.surface = &surface;
    behaviour.Counter = &counter;
    behaviour._onPaintEnd.Add([this] { ends.push_back("scene"); });
  }

  // Paints (or, with the base colour, takes back) texels [0, n) in row order.
  void PaintTexels(int n, engine::Color color = engine::Color::black) {
    for (int i = 0; i < n; ++i) {
      const float x = -0.495f + static_cast<float>(i % 100) * 0.01f;
      const float y = -0.095f + static_cast<float>(i / 100) * 0.01f;
      surface.PaintAt({x, y, 0.0f}, 0.001f, color);
    }
  }
  // The counter recounts at the frame's end; the behaviour ticks in the next frame.
  void Settle() { StepFrames(2); }
};

TEST_F(PaintCounterTest, AscendingEndsOnceWhenTheCountReachesTheValue) {
  behaviour.PaintValue = 1000;
  behaviour._trend = PP::Trend::Ascending;
  behaviour.OnPaintEnd.Add([this] { ends.push_back("code"); });
  for (int count : {0, 400, 999}) {
    PaintTexels(count);
    Settle();
    EXPECT_EQ(counter.Count(), count);
    EXPECT_TRUE(ends.empty()) << count;
  }
  PaintTexels(1000);
  Settle();
  EXPECT_EQ(ends, (std::vector<std::string>{"scene", "code"})) << "the scene's handlers run first";
  EXPECT_FALSE(behaviour.enabled());
  EXPECT_FALSE(behaviour.Running());

  // Enabling it again resumes frames but not the ticking.
  behaviour.SetEnabled(true);
  PaintTexels(1500);
  Settle();
  EXPECT_EQ(ends.size(), 2u);
}

TEST_F(PaintCounterTest, DescendingEndsWhenTheCountFallsToTheValueButNeverAtZero) {
  behaviour.PaintValue = 50;
  behaviour._trend = PP::Trend::Descending;
  StepFrames();  // the counter's first frame: a clean surface
  PaintTexels(300);
  Settle();
  EXPECT_TRUE(ends.empty()) << "300";
  // Cleaning takes texels back to their first colour.
  PaintTexels(249, engine::Color::white);
  Settle();
  EXPECT_EQ(counter.Count(), 51);
  EXPECT_TRUE(ends.empty()) << "51";
  PaintTexels(250, engine::Color::white);
  Settle();
  EXPECT_EQ(ends.size(), 1u);

  // A fresh behaviour on a clean surface: nothing counted yet is never an end.
  PaintTexels(300, engine::Color::white);
  Settle();
  ASSERT_EQ(counter.Count(), 0);
  auto& other = world.CreateObject("Other").AddComponent<PP::ChangeCounterBehaviour>();
  other.Counter = &counter;
  other.PaintValue = 50;
  other._trend = PP::Trend::Descending;
  int otherEnds = 0;
  other.OnPaintEnd.Add([&] { ++otherEnds; });
  StepFrames(5);
  EXPECT_EQ(otherEnds, 0);
}

TEST_F(PaintCounterTest, APaintedOverSurfaceCountsWhatIsStillCoveredAndTheCountFallsAsItIsPainted) {
  auto& cover = surface.gameObject().AddComponent<MiniGames::Common::PaintedOver>();
  cover._surface = &surface;
  cover._color = engine::Color::black;
  behaviour.PaintValue = 50;
  behaviour._trend = PP::Trend::Descending;
  Settle();
  EXPECT_EQ(counter.Count(), 2000) << "the whole surface, covered after the counter took it clean";
  PaintTexels(1900, engine::Color::white);
  Settle();
  EXPECT_EQ(counter.Count(), 100);
  EXPECT_TRUE(ends.empty());
  PaintTexels(1950, engine::Color::white);
  Settle();
  EXPECT_EQ(ends.size(), 1u);
}

TEST_F(PaintCounterTest, ForceInitializeBeforeTheStartKeepsItsCounterAndSetRunPauses) {
  behaviour.PaintValue = 10;
  behaviour.ForceInitialize();
  PP::PaintCounter* forced = behaviour.GetPaintCounter();
  StepFrames();
  EXPECT_EQ(behaviour.GetPaintCounter(), forced) << "the start built no second counter";

  behaviour.SetRun(false);
  PaintTexels(10);
  StepFrames(5);
  EXPECT_TRUE(ends.empty());
  behaviour.SetRun(true);
  StepFrames();
  EXPECT_EQ(ends.size(), 1u);
}

TEST(PaintRatioTest, TheRatioTestsWithTheirTolerance) {
  engine::World world;
  auto& surface = world.CreateObject("Skin").AddComponent<PaintSurface>();
  surface.width = 10;
  surface.height = 10;
  auto& counter = surface.gameObject().AddComponent<ChangeCounter>();
  counter.surface = &surface;
  world.Step(clinic::testing::TestWorld::FrameTime);
  // 20 of 100 texels.
  for (int i = 0; i < 20; ++i)
    surface.PaintAt({-0.45f + static_cast<float>(i % 10) * 0.1f, -0.45f + static_cast<float>(i / 10) * 0.1f, 0.0f},
                    0.01f, engine::Color::black);
  counter.Recount();
  ASSERT_FLOAT_EQ(counter.Ratio(), 0.2f);

  PP::PaintRatio rising(0.25f, &counter, PP::Trend::Ascending, 0.1f);
  EXPECT_TRUE(rising.AscendingTrend());
  EXPECT_FALSE(rising.AscendingApproximateTrend()) << "within the tolerance";
  int ends = 0;
  rising.OnPaintEnd.Add([&] { ++ends; });
  rising.Tick();
  EXPECT_EQ(ends, 0);
  PP::PaintRatio reached(0.2f, &counter, PP::Trend::Ascending, 0.0f);
  reached.OnPaintEnd.Add([&] { ++ends; });
  reached.Tick();
  EXPECT_EQ(ends, 1);
}

}  // namespace
