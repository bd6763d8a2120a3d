// The countdown widget and the headless second counter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/widgets/CountdownTimerBehaviour.h"
#include "screens/widgets/TimerCounter.h"
#include "tests/support/TestWorld.h"

namespace clinic::testing {
namespace {

using MiniGameSystem::UI::Widgets::CountdownTimerBehaviour;
using MiniGameSystem::UI::Widgets::TimerType;

// Checks time formatting, a countdown widget and a counter by stepping a test world and reading
// the state they show. The label tests call FormatTime directly, with one LabelCase for each
// input, format and expected text. The widget tests wire a timer to a label, a bar and an
// animator, then call Initialize before StartTimer and watch the text, the fill and the completion
// callback. The counter tests pass callbacks to its start calls and compare what those collected.
struct LabelCase {
  float seconds;
  TimerType type;
  const char* text;
};

class TimerLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(TimerLabelTest, ShowsTheRemainingTime) {
  EXPECT_EQ(CountdownTimerBehaviour::FormatTime(GetParam().seconds, GetParam().type), GetParam().text);
}

// The formats treat fractions differently. SecondsOnly cuts them off, so 12.99 gives 12, while
// SecondAndMilli rounds to two decimals, so 123.456 gives 123.46 after a leading space. A slight
// overshoot below zero, such as -0.01, shows as zero without a minus sign.
INSTANTIATE_TEST_SUITE_P(
    Formats, TimerLabelTest,
    ::testing::Values(
        LabelCase{65.0f, TimerType::MinuteAndSec, "01:05"}, LabelCase{75.4f, TimerType::MinuteAndSec, "01:15"},
        LabelCase{59.6f, TimerType::MinuteAndSec, "01:00"},  // rounded before minutes and seconds split
        LabelCase{119.5f, TimerType::MinuteAndSec, "02:00"}, LabelCase{0.4f, TimerType::MinuteAndSec, "00:00"},
        LabelCase{0.9f, TimerType::SecondsOnly, "0"}, LabelCase{12.99f, TimerType::SecondsOnly, "12"},
        LabelCase{5.5f, TimerType::SecondAndMilli, " 05.50"}, LabelCase{123.456f, TimerType::SecondAndMilli, " 123.46"},
        LabelCase{-0.01f, TimerType::SecondAndMilli, " 00.00"}));

class CountdownTimerTest : public TestWorld {
 protected:
  CountdownTimerTest() {
    world.Construct([&] {
      engine::GameObject& root = world.CreateObject("Timer");
      timer = &root.AddComponent<CountdownTimerBehaviour>();
      label = &world.CreateObject("Label", &root.transform()).AddComponent<engine::Text>();
      bar = &world.CreateObject("Bar", &root.transform()).AddComponent<engine::Image>();
      animator = &root.AddComponent<engine::Animator>();
      timer->_timerTextUI = label;
      timer->IsHavingFilledCircleImage = true;
      timer->_circularBar = bar;
      // With this flag the animator stays disabled until less time is left than the threshold set
      // below, here 1 s.
      timer->IsHavingWarningAnimationTimeInterval = true;
      timer->_animator = animator;
      timer->_startWarningAnimWhenTimeLeft = 1.0f;
    });
  }
  CountdownTimerBehaviour* timer = nullptr;
  engine::Text* label = nullptr;
  engine::Image* bar = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(CountdownTimerTest, CountsDownDrainsWarnsAndCompletesOnce) {
  int completions = 0;
  timer->Initialize(
      3.0f, [&] { ++completions; }, TimerType::SecondsOnly);
  // Initialize alone already sets the label and the fill; the time does not run before StartTimer.
  EXPECT_EQ(label->text, "3");
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
  EXPECT_FALSE(animator->enabled());

  timer->StartTimer();
  StepSeconds(1.5);
  // 1.5 of 3 s are left, so the fill is 0.5. The tolerance of 0.02 is 0.06 s of this timer, a few
  // frames.
  EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.02f);
  EXPECT_EQ(label->text, "1");
  EXPECT_FALSE(animator->enabled());
  // 2.1 s have now run and 0.9 s are left, just under the warning threshold.
  StepSeconds(0.6);
  EXPECT_TRUE(animator->enabled()) << "under a second left";

  // The frame that crosses zero shows it; the completion comes on the next frame.
  while (timer->RemainingTime() > 0.0f) StepFrames();
  EXPECT_EQ(completions, 0);
  StepFrames();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(timer->IsComplete());
  EXPECT_FALSE(timer->IsCounting());
  EXPECT_EQ(label->text, "0");
  StepSeconds(1.0);
  EXPECT_EQ(completions, 1);
}

TEST_F(CountdownTimerTest, StoppingHoldsTheTimeAndStartingResumesIt) {
  timer->Initialize(10.0f, nullptr, TimerType::MinuteAndSec);
  timer->StartTimer();
  StepSeconds(2.0);
  bool stopped = false;
  timer->StopTimer([&] { stopped = true; });
  const float held = timer->RemainingTime();
  StepSeconds(3.0);
  EXPECT_TRUE(stopped);
  EXPECT_FLOAT_EQ(timer->RemainingTime(), held);
  // Starting again without Initialize goes on from the held time: about 8 s were left, so about 7
  // s remain a second later.
  timer->StartTimer();
  StepSeconds(1.0);
  EXPECT_NEAR(timer->RemainingTime(), held - 1.0f, 0.02f);
}

TEST_F(CountdownTimerTest, InitializeDropsEarlierCompletions) {
  std::vector<std::string> calls;
  // Added before Initialize, this listener is dropped, and only the callback given to Initialize
  // runs. A listener meant to last has to be added afterwards.
  timer->_onTimeComplete.Add([&] { calls.push_back("subscriber"); });
  timer->Initialize(
      0.1f, [&] { calls.push_back("own"); }, TimerType::SecondsOnly);
  timer->StartTimer();
  StepSeconds(0.5);
  EXPECT_EQ(calls, (std::vector<std::string>{"own"}));
}

TEST_F(CountdownTimerTest, ALimitOfZeroOrLessCompletesAtOnceWithAFullFill) {
  // Both limits run on the same timer, so this also shows that Initialize makes a completed timer
  // usable again.
  for (float limit : {0.0f, -2.0f}) {
    int completions = 0;
    timer->Initialize(
        limit, [&] { ++completions; }, TimerType::SecondAndMilli);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f) << limit;
    timer->StartTimer();
    StepFrames();
    EXPECT_EQ(completions, 1) << limit;
    // Dividing the remaining time by a limit of zero would give 0/0, which is not a number, so the
    // fill has to be set without that division.
    EXPECT_FALSE(std::isnan(bar->fillAmount()));
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_EQ(label->text, " 00.00");
  }
}

// ---- the counter on the physics clock ----

class TimerCounterTest : public TestWorld {
 protected:
  TimerCounterTest() { counter = &world.CreateObject("Counter").AddComponent<VirtualKeyboard::TimerCounter>(); }
  VirtualKeyboard::TimerCounter* counter = nullptr;
};

TEST_F(TimerCounterTest, ReportsEachSecondAndEndsStoppedAtItsMaximum) {
  std::vector<int> seconds;
  int ends = 0;
  counter->StartTimerUpdateSeconds(
      3.0f, [&] { ++ends; }, [&](int s) { seconds.push_back(s); });
  StepFrames(2);  // the first fixed step: 3 s away from the untouched previous mark of 0
  EXPECT_EQ(seconds, (std::vector<int>{3}));
  StepSeconds(3.2);
  // Zero is not reported as a second; the end callback takes its place.
  EXPECT_EQ(seconds, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(counter->CurrentState(), VirtualKeyboard::TimerCounter::CounterState::STOP);
  // After the end the counter is back at its maximum of 3 s, not at zero.
  EXPECT_FLOAT_EQ(counter->Timer(), 3.0f);
}

TEST_F(TimerCounterTest, ReportsTheFractionDone) {
  std::vector<float> fractions;
  // The end callback may be null. The fraction is the elapsed part of the maximum, here 0.5 of 1
  // s.
  counter->StartTimerUpdatePercentage(1.0f, nullptr, [&](float f) { fractions.push_back(f); });
  StepSeconds(0.5);
  ASSERT_FALSE(fractions.empty());
  EXPECT_NEAR(fractions.back(), 0.5f, 0.03f);
}

TEST_F(TimerCounterTest, PausingHoldsARunningCounterAndLeavesAStoppedOneAlone) {
  // Pausing before any start must leave the state at STOP.
  counter->PauseTimer();
  EXPECT_EQ(counter->CurrentState(), VirtualKeyboard::TimerCounter::CounterState::STOP);
  counter->StartTimer(5.0f, nullptr);
  StepSeconds(1.0);
  counter->PauseTimer();
  const float held = counter->Timer();
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(counter->Timer(), held);
  // ContinueTimer goes on from the held time: about 4 s were left, so about 3 s remain a second
  // later.
  counter->ContinueTimer();
  StepSeconds(1.0);
  EXPECT_NEAR(counter->Timer(), held - 1.0f, 0.03f);
}

}  // namespace
}  // namespace clinic::testing
