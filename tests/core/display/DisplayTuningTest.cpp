// Display tuning: the resolution optimizer, the screen-ratio fixer and the debug
// frame-rate displays, on frames of chosen lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/display/DebugFPSDisplay.h"
#include "core/display/FPSDisplay.h"
#include "core/display/ResolutionOptimizer.h"
#include "core/display/ScreenRatioFixer.h"
#include "core/managers/LevelManager.h"
#include "core/managers/MiniGameFinishArray.h"
#include "core/ui/OverlayUI.h"
#include "platform/engine/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/ScreenState.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace clinic::testing {
namespace {

namespace Display = MiniGameSystem::Utilities;
using MiniGameSystem::Managers::LevelManager;

class ResolutionOptimizerTest : public TestWorld {
 protected:
  ResolutionOptimizerTest() {
    optimizer = &world.CreateObject("Optimizer").AddComponent<Display::ResolutionOptimizer>();
    MiniGameSystem::UI::OverlayUI::Updated.Add([this] { ++overlayUpdates; });
    // One frame passes before any test raises a level event, so the new component has been stepped
    // once by then.
    StepFrames();
  }
  // Frames at a steady rate for a while of real time.
  void PlayAt(float fps, double seconds) {
    // Rounding keeps the run within half a frame of the asked time: 1.6 s at 42 fps is 67.2, so 67
    // frames or about 1.595 s.
    const auto frames = static_cast<int>(std::lround(seconds * fps));
    world.StepFrames(frames, 1.0f / fps);
  }
  void LevelStarts() { LevelManager::LevelSessionStarted.Raise(); }
  void LevelEnds() { LevelManager::LevelSessionCompleted.Raise(MiniGameSystem::Managers::MiniGameFinishArray{}); }
  engine::ScreenState& Screen() { return world.Get<engine::ScreenState>(); }

  Display::ResolutionOptimizer* optimizer = nullptr;
  int overlayUpdates = 0;
};

struct RateCase {
  float fps;
  int width;
  int height;
};

class ResolutionByRateTest : public ResolutionOptimizerTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(ResolutionByRateTest, TheFirstLevelTakesTheMeasuredRatio) {
  LevelStarts();
  PlayAt(GetParam().fps, 1.6);  // the first level applies after 1.5 s, a measured second later
  EXPECT_EQ(Screen().width(), GetParam().width);
  EXPECT_EQ(Screen().height(), GetParam().height);
  PlayAt(GetParam().fps, 0.2);
  EXPECT_EQ(overlayUpdates, 1) << "the overlays re-lay themselves after the change";
}

// The ratio is the measured rate over 60, so 30 fps gives 0.5 and 540 x 960. For 20 and 10 fps the
// quotient would be 0.33 and 0.17, yet the same size is expected, because the ratio has a floor of
// 0.5.
INSTANTIATE_TEST_SUITE_P(Rates, ResolutionByRateTest,
                         ::testing::Values(RateCase{60.0f, 1080, 1920}, RateCase{30.0f, 540, 960},
                                           RateCase{20.0f, 540, 960}, RateCase{10.0f, 540, 960}));

TEST_F(ResolutionOptimizerTest, TheRatioOnlyGoesDownAndMeasuresOnlyDuringLevels) {
  LevelStarts();
  PlayAt(42.0f, 1.6);
  EXPECT_NEAR(Display::ResolutionOptimizer::CurrentSetRatio(), 0.7f, 0.01f);
  LevelEnds();
  // If measured, 5 fps would pull the ratio down to 0.5, so the 0.7 found after the next start
  // proves these 15 frames were left out.
  PlayAt(5.0f, 3.0);  // between levels nothing is measured
  LevelStarts();
  EXPECT_NEAR(Display::ResolutionOptimizer::CurrentSetRatio(), 0.7f, 0.01f);
  // At 0.7 of the pixels, 77 fps measures as 0.9: the resolution does not rise again.
  PlayAt(77.0f, 3.5);
  // 77 / 60 x 0.7 is about 0.9. The average must be seen to rise here, or the unchanged set ratio
  // below could just mean that nothing was measured.
  EXPECT_GT(Display::ResolutionOptimizer::AverageRatio(), 0.85f);
  LevelEnds();
  LevelStarts();
  EXPECT_NEAR(Display::ResolutionOptimizer::CurrentSetRatio(), 0.7f, 0.01f);
  EXPECT_EQ(Screen().width(), static_cast<int>(optimizer->TargetWidth()));
}

TEST_F(ResolutionOptimizerTest, NothingChangesBeforeTheFirstSampleAndEmptyFramesAreSkipped) {
  LevelStarts();
  PlayAt(60.0f, 0.5);
  LevelEnds();
  LevelStarts();  // applied at once on later levels, but no second has been measured yet
  EXPECT_EQ(Screen().resolutionChanges, 0);
  EXPECT_EQ(Screen().width(), 1080);

  // A rate taken from a frame of length zero would divide by zero, which the finite check below
  // would expose.
  world.StepFrames(30, 0.0f);
  PlayAt(30.0f, 1.2);
  const float ratio = Display::ResolutionOptimizer::AverageRatio();
  EXPECT_TRUE(std::isfinite(ratio));
  // Frames at 30 fps alone give 0.5 and frames at 60 fps alone give 1, so the bounds hold whatever
  // share the earlier half second has in the average.
  EXPECT_GE(ratio, 0.5f);
  EXPECT_LT(ratio, 1.0f);
}

// ---- the screen-ratio fixer ----

class ScreenRatioFixerTest : public TestWorld {
 protected:
  using Ratio = Display::ScreenRatioFixer::IphoneAspectRatios;
  // The fixer sits on the camera's own object. The two records differ in position and field of
  // view, so a test can tell which one was applied.
  void Build(bool withDefault = true) {
    engine::GameObject& object = world.CreateObject("Camera");
    camera = &object.AddComponent<engine::Camera>();
    fixer = &object.AddComponent<Display::ScreenRatioFixer>();
    if (withDefault) fixer->_deviceScreenConfigures.push_back({Ratio::Default, {0, 1, -10}, 60.0f});
    fixer->_deviceScreenConfigures.push_back({Ratio::IphoneXXsXrXsMax, {0, 1, -12}, 66.0f});
  }
  engine::Camera* camera = nullptr;
  Display::ScreenRatioFixer* fixer = nullptr;
};

TEST_F(ScreenRatioFixerTest, PicksTheRecordOfTheScreensClass) {
  struct Case {
    int width, height;
    float fieldOfView;
  };
  Build();
  // 2436 / 1125 is about 2.17 and finds the phone record. 3040 / 1440 is about 2.11 and 2048 /
  // 1536 about 1.33; neither has a record here, so both fall back to Default. The 66 comes first,
  // so the fallback has to overwrite it.
  for (Case c : {Case{1125, 2436, 66.0f}, Case{1440, 3040, 60.0f}, Case{1536, 2048, 60.0f} /* no iPad record */}) {
    world.Get<engine::ScreenState>().SetResolution(c.width, c.height);
    fixer->Run();
    EXPECT_EQ(camera->fieldOfView, c.fieldOfView) << c.width << " x " << c.height;
  }
  // The last case used Default, so its z of -10 must have replaced the -12 of the first case.
  EXPECT_EQ(camera->transform().position(), engine::Vector3(0, 1, -10));
}

TEST_F(ScreenRatioFixerTest, WithoutADefaultRecordAnUnknownScreenKeepsTheCamera) {
  Build(false);
  // 45 is in neither record, so applying either one would show.
  camera->fieldOfView = 45.0f;
  world.Get<engine::ScreenState>().SetResolution(1440, 3040);
  fixer->Run();
  EXPECT_EQ(camera->fieldOfView, 45.0f);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no Default camera set-up"));
}

// ---- the debug displays ----

TEST(DebugDisplayTest, ShowsTheFrameAndLowersQualityOnlyOnSlowDevices) {
  for (float fps : {20.0f, 30.0f}) {
    engine::World device;
    device.Get<engine::ApplicationState>().version = "2.4.1";
    auto& display = device.CreateObject("FPS").AddComponent<Display::FPSDisplay>();
    const int before = engine::QualitySettings::GetQualityLevel();
    // 7.9 s and then 0.2 s put the two checks on either side of the 8 s mark: at 20 fps that is
    // 158 frames, then 4 more, ending at 8.1 s.
    device.StepFrames(static_cast<int>(7.9f * fps), 1.0f / fps);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), before) << "not before 8 s";
    device.StepFrames(static_cast<int>(0.2f * fps), 1.0f / fps);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), fps < 23.0f ? 0 : before) << fps;

    ASSERT_EQ(display.Labels().size(), 4u);
    EXPECT_EQ(display.Labels()[0].text, fps < 23.0f ? "\n \n \n \n50.0 ms (20 fps)" : "\n \n \n \n33.3 ms (30 fps)");
    EXPECT_EQ(display.Labels()[1].text, "\n \n \n \n \nRESOLUTION : " + engine::Screen::currentResolution().ToString());
    EXPECT_EQ(display.Labels()[3].text, "\n \n \n \n \n \n \n BUILD : 2.4.1  T1_32_2");
    // The font size is 2 % of the screen height in whole numbers: 38.4 becomes 38.
    EXPECT_EQ(display.Labels()[0].style.fontSize, 1920 * 2 / 100);
  }
}

TEST_F(TestWorld, TheSecondFrameRateLabelShowsEachIntervalsRate) {
  engine::GameObject& object = world.CreateObject("Label");
  auto& text = object.AddComponent<engine::Text>();
  // The leading :: picks the class in the global namespace, not the one of the same name in
  // Display used above.
  auto& display = object.AddComponent<::FPSDisplay>();
  world.StepFrames(30, 1.0f / 50.0f);
  EXPECT_EQ(text.text, "50.00 FPS (20.0 ms)");
  EXPECT_FLOAT_EQ(display.CurrentFPS(), 50.0f);
  // Starting from 0, one interval gives 0.1 x 50 = 5. A second interval within these 0.6 s would
  // already give 9.5.
  EXPECT_NEAR(display.FPSAverage(), 5.0f, 0.01f) << "the average learns a tenth per interval";
  world.StepFrames(5, 0.0f);  // zero-length frames count for nothing
  EXPECT_TRUE(std::isfinite(display.CurrentFPS()));
}

}  // namespace
}  // namespace clinic::testing
