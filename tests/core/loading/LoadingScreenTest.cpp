// The loading bar of the first scene: it releases the held main-scene load on
// the remote-configuration result (or after 12 s without one), fills on real
// time, and goes once the result is known and the main scene has started.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/loading/LoadingScreenController.h"
#include "platform/assets/SceneManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "services/OrvelleInitializer.h"
#include "services/remoteconfig/RCManager.h"
#include "tests/support/TestWorld.h"

namespace MiniGameSystem::UI {
namespace {

using Zembrio::Orvelle::OrvelleInitializer;
using Zembrio::Orvelle::RCManager;

// Margin for the rounding that builds up when 0.064 is added over and over.
constexpr float Tolerance = 1e-4f;

class LoadingScreenTest : public clinic::testing::TestWorld {
 protected:
  // The same operation object is handed to OrvelleInitializer, so the tests see directly when the
  // controller allows the activation.
  std::shared_ptr<engine::SceneLoadOperation> load;
  engine::Weak<engine::Image> bar;
  // Weak handles turn empty once their object is destroyed, which is how the tests notice that the
  // screen has gone.
  engine::Weak<engine::GameObject> screen;
  engine::Weak<LoadingScreenController> controller;

  void SetUp() override {
    auto& scenes = world.Get<engine::SceneManager>();
    // MainRoot is the scene's sole content and serves as the mark that MainSceneActive() looks
    // for.
    scenes.RegisterScene("MainScene", [](engine::World& w, engine::Scene&) { w.CreateObject("MainRoot"); });
    // Held back, as the services layer starts it.
    load = scenes.LoadSceneAsync("MainScene", engine::LoadSceneMode::Single);
    // Set before any frame is stepped, so the scene cannot become active before the controller
    // lets it.
    load->allowSceneActivation = false;
    OrvelleInitializer::asyncLevelLoadOperation = load;
  }

  // Sets the bar reference right after adding the controller and before any frame runs. Tests that
  // depend on an earlier signal raise it before this call.
  void CreateScreen() {
    engine::GameObject& object = world.CreateObject("LoadingScreen");
    // Kept across the main scene's single-mode load, so that it can close.
    world.DontDestroyOnLoad(object);
    engine::GameObject& barObject = world.CreateObject("FillingBar", &object.transform());
    auto& image = barObject.AddComponent<engine::Image>();
    // Starting from 0 makes the later fill a whole multiple of the step.
    image.SetFillAmount(0);
    bar = image;
    auto& loading = object.AddComponent<LoadingScreenController>();
    loading._fillingBar = image;
    controller = loading;
    screen = &object;
  }

  // Steps frames until `seconds` of unscaled time have passed since the world began.
  void StepUntil(double seconds) {
    while (world.Time().unscaledTime + FrameTime / 2 < seconds) StepFrames(1);
  }
  bool MainSceneActive() const { return world.Find("MainRoot") != nullptr; }
};

// Runs with both values, since a failed fetch must release the load just as a successful one does.
class FetchResultTest : public LoadingScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FetchResultTest, AnyResultAllowsTheHeldActivationAtOnceAndIsKept) {
  const bool result = GetParam();
  CreateScreen();
  StepUntil(2.0);
  EXPECT_FALSE(load->allowSceneActivation);
  EXPECT_FALSE(MainSceneActive());

  // Raise() runs the handlers before it returns, so the next check needs no frame.
  RCManager::FetchingCompleted.Raise(result);
  EXPECT_TRUE(load->allowSceneActivation) << "allowed in the result's own call";
  ASSERT_TRUE(controller->FetchResult().has_value());
  EXPECT_EQ(*controller->FetchResult(), result);
  // The load needs frames of its own to finish and to activate the scene.
  StepFrames(2);
  EXPECT_TRUE(load->IsDone());
  EXPECT_TRUE(MainSceneActive());

  // Goes past the 12 s limit to show that a result that has arrived keeps the time-out from
  // recording false or writing its log line.
  StepUntil(14.0);
  ASSERT_TRUE(controller);
  EXPECT_EQ(*controller->FetchResult(), result) << "the time-out does not overwrite a result";
  EXPECT_FALSE(log.Contains("no remote-configuration result"));
  EXPECT_TRUE(screen) << "the screen waits for the main scene's first game";
}

INSTANTIATE_TEST_SUITE_P(Results, FetchResultTest, ::testing::Bool());

// After 14 steps the bar is at 0.896, still below 0.9, so one more step follows and it rests at 15
// x 0.064 = 0.96.
TEST_F(LoadingScreenTest, BarWaitsThreeSecondsThenStepsBy0064UpTo096) {
  CreateScreen();
  StepUntil(2.95);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f) << "no progress in the first 3 s";

  StepUntil(3.2);
  const float early = bar->fillAmount();
  EXPECT_GT(early, 0.0f);
  // Every step is a multiple of 0.064 from the scene value.
  const float steps = early / LoadingScreenController::FillStep;
  // Checks for a whole number of steps rather than a fixed count, so the exact frame of the first
  // steps does not matter.
  EXPECT_NEAR(steps, std::round(steps), Tolerance);

  StepUntil(6.0);
  EXPECT_NEAR(bar->fillAmount(), 15 * LoadingScreenController::FillStep, Tolerance);
  StepUntil(10.0);
  EXPECT_NEAR(bar->fillAmount(), 0.96f, Tolerance) << "stops past 0.9";
}

// With the signal at 4 s, the bar holds still for 1 s and then fills in about 0.75 s. The checks
// lie around those points: unchanged at 4.95, moving at 5.4, the screen still there at 5.7 and
// gone at 5.85.
TEST_F(LoadingScreenTest, ResultAt2AndMainSceneAt4CloseTheBarAndRemoveTheScreenAbout175sLater) {
  // Taken before the screen exists, so handlers of other owners do not upset the comparison at the
  // end.
  const std::size_t fetchHandlers = RCManager::FetchingCompleted.Count();
  CreateScreen();
  StepUntil(2.0);
  RCManager::FetchingCompleted.Raise(true);
  StepUntil(4.0);
  OrvelleInitializer::MainSceneLoaded.Raise();
  // The signal is only noted in its own call; the next frame acts on it.
  EXPECT_FALSE(controller->GameLoaded());
  StepFrames(1);
  EXPECT_TRUE(controller->GameLoaded()) << "the closing starts in the first frame after the signal";
  const float atClose = bar->fillAmount();

  StepUntil(4.0 + 0.95);
  EXPECT_NEAR(bar->fillAmount(), atClose, Tolerance) << "1 s delay";
  StepUntil(4.0 + 1.4);
  EXPECT_GT(bar->fillAmount(), atClose);
  EXPECT_LT(bar->fillAmount(), 1.0f);
  StepUntil(4.0 + 1.7);
  ASSERT_TRUE(screen);
  StepUntil(4.0 + 1.85);
  EXPECT_FALSE(screen) << "removed at the end of the frame after the animation";
  EXPECT_EQ(RCManager::FetchingCompleted.Count(), fetchHandlers) << "a refetch's result no longer reaches it";
  EXPECT_EQ(OrvelleInitializer::MainSceneLoaded.Count(), 0u);
}

// The signal has no listener when it is raised, yet the controller knows of it as soon as it is
// created. The result at 1 s is then the missing half, and closing takes until about 2.75 s,
// inside the 3 s allowed. A false result closes the screen as well.
TEST_F(LoadingScreenTest, MainSceneSignalRaisedBeforeTheScreenExistsIsReplayed) {
  OrvelleInitializer::MainSceneLoaded.Raise();
  CreateScreen();
  EXPECT_TRUE(controller->MainSceneLoaded());
  StepUntil(1.0);
  EXPECT_TRUE(screen) << "no result yet";
  RCManager::FetchingCompleted.Raise(false);
  StepUntil(3.0);
  EXPECT_FALSE(screen);
}

// The time-out runs on unscaled time, so a paused game (time scale 0) starts too.
class FetchTimeOutTest : public LoadingScreenTest, public ::testing::WithParamInterface<float> {};

// The checks at 11.95 and 12.02 enclose the limit. The main-scene signal is already in, so the
// recorded false is what lets the closing begin.
TEST_P(FetchTimeOutTest, WithoutAResultTheFirstFrameAfter12sRecordsFalseAndAllowsTheActivation) {
  // Set before the screen is created, so the whole wait runs at this scale.
  engine::Time::SetTimeScale(GetParam());
  CreateScreen();
  OrvelleInitializer::MainSceneLoaded.Raise();
  StepUntil(11.95);
  EXPECT_FALSE(controller->FetchResult().has_value());
  EXPECT_FALSE(load->allowSceneActivation);
  EXPECT_FALSE(controller->GameLoaded()) << "the main-scene signal alone does not close the bar";

  StepUntil(12.02);
  ASSERT_TRUE(controller->FetchResult().has_value());
  EXPECT_FALSE(*controller->FetchResult());
  EXPECT_TRUE(load->allowSceneActivation);
  EXPECT_TRUE(log.Contains("no remote-configuration result after 12 s"));
  StepFrames(2);
  EXPECT_TRUE(MainSceneActive());

  // A late result overwrites the recorded one.
  RCManager::FetchingCompleted.Raise(true);
  EXPECT_TRUE(*controller->FetchResult());
  // Closing takes about 1.75 s from the time-out; at time scale 0 it would never finish on scaled
  // time.
  StepUntil(12.02 + 1.85);
  EXPECT_FALSE(screen) << "closes on unscaled time";
}

// Gives the rows readable names, as a float such as 0.0 is not valid in a test name.
INSTANTIATE_TEST_SUITE_P(TimeScales, FetchTimeOutTest, ::testing::Values(1.0f, 0.0f),
                         [](const auto& info) { return info.param == 0 ? "Paused" : "Running"; });

}  // namespace
}  // namespace MiniGameSystem::UI
