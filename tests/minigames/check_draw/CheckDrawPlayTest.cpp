// CheckDraw's syringes and ventilator driven by touches on the activated
// template (the host's activation steps, no level flow).
#include <gtest/gtest.h>

#include <vector>

#include "minigames/check_draw/CheckDrawMiniGameManager.h"
#include "minigames/check_draw/CheckDrawTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/ui/Text.h"
#include "tests/minigames/common/ActivatedGame.h"

namespace check_draw_test {
namespace {

namespace Game = MiniGames::CheckDraw_Minigame::CheckDrawScripts;
namespace Scene = Game::CheckDrawScene;
using engine::sdk::HapticCallKind;

// Tests change settings first and call Start afterwards, because the template is built from them
// there. Start then hooks the controller, and stages collects the seconds from the activation to
// each completed stage.
class CheckDrawPlayTest : public minigame_test::ActivatedGameTest<Game::CheckDrawMiniGameManager> {
 protected:
  Game::CheckDrawSettings settings;
  Game::Controller* controller = nullptr;
  std::vector<double> stages;

  void Start() {
    Activate(Game::CheckDrawTemplate(settings));
    controller = manager->_controller.Get();
    controller->OnStageCompleted.Add([this] { stages.push_back(Now() - startedAt); });
  }
  // Until the syringes take touches.
  void WaitForSyringes() { StepSeconds(settings.controller._cbFirsStageActivateDelay + 0.05); }

  // The finger stays down until Lift. The step lets the game take in the touch before the test
  // reads anything.
  void Press(engine::Vector2 at) {
    Touches().TouchDown(0, at);
    StepFrames();
  }
  void Lift() {
    // The lift is reported at the origin wherever the press was, so no test here depends on where
    // the finger leaves the screen.
    Touches().TouchUp(0, {0, 0});
    StepFrames();
  }
  // Press and Lift each step the world, so the game sees the finger down before it sees it up.
  void Tap(engine::Vector2 at) {
    Press(at);
    Lift();
  }
  // The name must exist in the scene and carry a syringe, as neither lookup is checked.
  Game::SyringeController& Syringe(std::string_view name) {
    return *world.Find(name)->GetComponent<Game::SyringeController>();
  }
  std::string Label(std::string_view name) { return world.Find(name)->GetComponent<engine::Text>()->text; }
  // The recorder's count keeps growing, so a test that asks about one press compares the values
  // before and after it.
  int Calls(HapticCallKind kind) { return world.Get<engine::sdk::Haptics>().Recorder().Count(kind); }
  Game::VentilatorController& Ventilator() { return *controller->_ventilator.Get(); }
  // From the start to the ventilator taking taps.
  void ReachVentilator() {
    // 72 lies in the accepted range of 70 to 75, so the first stage ends by itself after its wait
    // and no syringe has to be used. The second delay then brings in the ventilator.
    settings.startHeartRate = "72";
    Start();
    StepSeconds(settings.controller._cbFirstWaitForEnterDelay + settings.controller._cbSecondStageActivateDelay + 0.1);
    ASSERT_NE(world.Find(Scene::TapAnimator), nullptr);
  }
};

TEST_F(CheckDrawPlayTest, ARateAlreadyInRangeEndsTheFirstStageAtTwoSecondsWithoutATouch) {
  settings.startHeartRate = "72";
  Start();
  StepSeconds(3);
  // Three seconds run past the end of the wait, so a single entry also shows that the stage is not
  // completed twice.
  ASSERT_EQ(stages.size(), 1u);
  // The tolerance is two frames at 60 per second, about 0.033 s.
  EXPECT_NEAR(stages[0], settings.controller._cbFirstWaitForEnterDelay, 2.0 / 60);
}

struct StartRateCase {
  const char* rate;
  bool endsAtOnce;
};
class CheckDrawStartRateTest : public CheckDrawPlayTest, public ::testing::WithParamInterface<StartRateCase> {};

TEST_P(CheckDrawStartRateTest, BothEndsOfTheRangeCount) {
  settings.startHeartRate = GetParam().rate;
  Start();
  StepSeconds(settings.controller._cbFirstWaitForEnterDelay + 0.1);
  // A rate outside the range leaves the list empty, since nothing is touched and the rate stays
  // where it started.
  EXPECT_EQ(stages.size(), GetParam().endsAtOnce ? 1u : 0u);
}

// The values sit on both sides of each limit: 70 and 75 end the stage, 69 and 76 do not.
INSTANTIATE_TEST_SUITE_P(Rates, CheckDrawStartRateTest,
                         ::testing::Values(StartRateCase{"69", false}, StartRateCase{"70", true},
                                           StartRateCase{"75", true}, StartRateCase{"76", false}));

TEST_F(CheckDrawPlayTest, TooMuchSedativeRefillsTheSyringesOnReleaseAndTheStageCanStillEnd) {
  Start();
  WaitForSyringes();
  auto& sedative = Syringe(Scene::Sedative);
  Press({200, 900});
  while (sedative.CurrentPercentage() > 0.2f) StepFrames();
  // Still held: nothing is refilled under the finger.
  EXPECT_LT(sedative.CurrentPercentage(), 0.25f);
  Lift();
  // A refill differs from an ordinary release, which would keep about 0.2 and shorten the time to
  // match: the syringe is full again and has its whole fill time.
  EXPECT_EQ(sedative.CurrentPercentage(), 1.0f);
  EXPECT_EQ(sedative.RemainingTime(), settings.sedative._fillTime);
  EXPECT_TRUE(log.Contains("refilled"));
  // The label is read one step after the refill, when it is back at the starting rate of 58.
  StepFrames();
  EXPECT_EQ(Label(Scene::HeartRate), "58");
  // x = 900 is right of the midline at 540, so this press uses the adrenaline. The loop below also
  // stops when that syringe is empty, and the stage count then fails the test.
  Press({900, 900});
  while (stages.empty() && Syringe(Scene::Adrenaline).CurrentPercentage() > 0.0f) StepFrames();
  Lift();
  EXPECT_EQ(stages.size(), 1u);
}

struct SideCase {
  float x;
  bool adrenalineUsed;
  bool sedativeUsed;
};
class CheckDrawSideTest : public CheckDrawPlayTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(CheckDrawSideTest, TheScreenSideChoosesTheSyringeAndTheMidlineNeither) {
  Start();
  WaitForSyringes();
  Press({GetParam().x, 900});
  StepSeconds(0.3);
  Lift();
  // A full syringe reads 1, so anything below 1 means it was used. At x = 540 both must still be
  // full.
  EXPECT_EQ(Syringe(Scene::Adrenaline).CurrentPercentage() < 1.0f, GetParam().adrenalineUsed);
  EXPECT_EQ(Syringe(Scene::Sedative).CurrentPercentage() < 1.0f, GetParam().sedativeUsed);
}

INSTANTIATE_TEST_SUITE_P(Sides, CheckDrawSideTest,
                         ::testing::Values(SideCase{540, false, false}, SideCase{800, true, false},
                                           SideCase{200, false, true}));

TEST_F(CheckDrawPlayTest, EveryReleaseScalesTheTimeLeftByWhatIsLeft) {
  // The adrenaline adds at most 40, so from 0 the rate peaks at 40 and never reaches 70.
  settings.startHeartRate = "0";  // the stage never ends on the way
  Start();
  WaitForSyringes();
  auto& syringe = Syringe(Scene::Adrenaline);
  Press({900, 900});
  while (syringe.CurrentPercentage() > 0.6f) StepFrames();
  Lift();
  const float left = syringe.CurrentPercentage();
  // The full time of 4.5 s is scaled by the share left: released at 0.6, the syringe has 2.7 s to
  // go.
  EXPECT_NEAR(syringe.RemainingTime(), 4.5f * left, 1e-4);
  // The second press empties what is left over that time.
  StepSeconds(0.5);
  Press({900, 900});
  // Stops 0.1 s short of empty; the next 0.15 s ends 0.05 s past it. The two checks together pin
  // the moment the syringe runs out.
  StepSeconds(syringe.RemainingTime() - 0.1);
  EXPECT_GT(syringe.CurrentPercentage(), 0.0f);
  StepSeconds(0.15);
  EXPECT_EQ(syringe.CurrentPercentage(), 0.0f);
  Lift();
  // Empty: a new press starts no haptic that no release would stop.
  StepSeconds(0.5);
  const int started = Calls(HapticCallKind::ContinuousStart);
  Press({900, 900});
  StepSeconds(0.2);
  Lift();
  EXPECT_EQ(Calls(HapticCallKind::ContinuousStart), started);
}

TEST_F(CheckDrawPlayTest, TheHeartRateFollowsTheSyringesAndEndsTheStageInRange) {
  Start();
  WaitForSyringes();
  Press({900, 900});
  while (stages.empty() && Syringe(Scene::Adrenaline).CurrentPercentage() > 0.0f) StepFrames();
  Lift();
  ASSERT_EQ(stages.size(), 1u);
  const int rate = std::stoi(Label(Scene::HeartRate));
  EXPECT_GE(rate, 70);
  EXPECT_LE(rate, 75);
  // The rate climbs by 40 over the whole syringe: with 0.3 used it is 58 + 12 = 70, the lowest
  // rate in range. The stage ends there, so the syringe is left partly full.
  EXPECT_EQ(rate, 58 + engine::RoundToInt((1 - Syringe(Scene::Adrenaline).CurrentPercentage()) * 40));
  // The syringes no longer take touches.
  const float left = Syringe(Scene::Adrenaline).CurrentPercentage();
  // Same side as before, and there is still adrenaline left, so only the finished stage can keep
  // the level from dropping.
  Press({900, 900});
  StepSeconds(0.3);
  Lift();
  EXPECT_EQ(Syringe(Scene::Adrenaline).CurrentPercentage(), left);
}

TEST_F(CheckDrawPlayTest, WithoutTapsTheGaugeDrainsAndOnlyATapAboveNinetyFiveEndsIt) {
  ReachVentilator();
  StepSeconds(1);
  // A second without taps is enough to drain the gauge to the bottom, where the breathing label
  // reads 05.
  EXPECT_EQ(Ventilator().FillValue(), 0.0f);
  EXPECT_EQ(Label(Scene::BreathingRate), "05");
  // Taps raise the target; the shown fill follows, and the stage waits for a tap above 0.95.
  while (Ventilator().FillValue() <= 0.95f) {
    // Checked on each round, so a finish that came while the fill was still at or below 0.95 would
    // show up here.
    EXPECT_TRUE(finishes.empty());
    Tap({540, 700});
    StepFrames(2);
  }
  EXPECT_TRUE(finishes.empty()) << "never on the fill alone";
  // The loop has left the fill above 0.95, so this is the tap that ends the stage; the fill then
  // goes straight to 1.
  Tap({540, 700});
  EXPECT_EQ(Ventilator().FillValue(), 1.0f);
  // The finish is reported only after the closing animation's delay, so the test steps past it
  // before counting.
  StepSeconds(settings.controller._finishAnimDelay + 0.1);
  EXPECT_EQ(finishes.size(), 1u);
  EXPECT_EQ(world.Get<engine::sdk::Haptics>().Recorder().Patterns().back(), engine::sdk::HapticTypes::Success);
}

TEST_F(CheckDrawPlayTest, AHeartRateLabelThatIsNoNumberIsLoggedAndReadAsZero) {
  settings.startHeartRate = "<b>fast</b>";
  Start();
  // Just past the first wait of two seconds, by which time the label has been read.
  StepSeconds(2.1);
  EXPECT_TRUE(log.Contains("is not a number"));
  // The unreadable text is replaced by the value it was read as, so the label shows a number
  // again.
  EXPECT_EQ(Label(Scene::HeartRate), "0");
}

}  // namespace
}  // namespace check_draw_test
