// The training-day content of the level-end popup: the title, the day signs of
// the 30-level cycle (earlier days from their saved results, today animated),
// the attribute bars and the next button, closed by a tap or its countdown.
#include <gtest/gtest.h>

#include "core/gamedata/GameDataClass.h"
#include "core/gamedata/GameDataManager.h"
#include "platform/input/InputSystem.h"
#include "platform/tween/Tween.h"
#include "screens/level_end/LevelEndWithAnimation.h"
#include "tests/screens/ScreensFixture.h"

namespace clinic::testing {
namespace {

using GD::GameDataClass;
using GD::LevelIDs;

// Starts a level at a chosen index with the training-day content, finishes it and follows the
// popup through its stages: the bars fill, the button opens, and a tap or the countdown closes it.
// The sign for today is the level index modulo 30, while the title counts on without wrapping. A
// tap has two meanings, depending on whether the button has opened, so tests wait for the right
// stage before TapScreen.
class TrainingDayTest : public ScreensTest {
 protected:
  void StartAtLevel(int levelIndex) {
    Levels({LevelIDs::Sa, LevelIDs::AHa});
    Prefs().SetInt(GameDataBase::LEVELKEY, levelIndex);
    Start(Templates::LevelEndWithAnimationTemplate());
  }
  LevelEndWithAnimation* Content() const { return dynamic_cast<LevelEndWithAnimation*>(popup->CurrentPopupObject()); }
  // Has no checks of its own: the content must be present and the day within 0 to 29.
  PassSign& Sign(int day) const { return *Content()->Days()[static_cast<std::size_t>(day)].Get(); }
  static bool Triggered(const PassSign& sign, const char* trigger) { return sign._animator->WasTriggerSet(trigger); }
  bool ButtonOpens() {
    // Checks the content on every frame because it may be null; gives false if the button has not
    // opened within StepUntil's 30 seconds.
    return StepUntil([this] { return Content() && Content()->ButtonOpened(); });
  }
  // A finger anywhere on the popup.
  void TapScreen() {
    auto& input = world.Get<engine::InputSystem>();
    const engine::Vector2 at{540.0f, 960.0f};
    input.TouchDown(0, at);
    // A frame after each half puts the press and the release in different frames.
    StepFrames();
    input.TouchUp(0, at);
    StepFrames();
  }
  // The fallback of -1 tells a day never saved from a lost one, stored as 0, and a won one, stored
  // as 1.
  static int SavedDay(int day) { return engine::Preferences::GetInt(GameDataClass::DayKey(day), -1); }
};

TEST_F(TrainingDayTest, AWonDayIsStoredAndEarlierDaysShowTheirRealResults) {
  Prefs().SetInt(GameDataClass::DayKey(0), 1);
  Prefs().SetInt(GameDataClass::DayKey(1), 0);
  // Index 32 is in the second cycle: 32 - 30 = 2, so the signs for days 0 and 1 are earlier days
  // and sign 2 is today. The title shows 33.
  StartAtLevel(32);
  FinishLevel(true);
  ASSERT_NE(Content(), nullptr);
  EXPECT_EQ(Content()->_levelText->text, "Training Day 33");
  ASSERT_EQ(Content()->Days().size(), 30u);
  EXPECT_TRUE(Triggered(Sign(0), "AlreadyChecked"));
  EXPECT_TRUE(Triggered(Sign(1), "AlreadyCrossed"));
  // Day 3 is still ahead in this cycle, so its sign gets neither mark.
  EXPECT_FALSE(Triggered(Sign(3), "AlreadyCrossed") || Triggered(Sign(3), "AlreadyChecked"));
  EXPECT_EQ(SavedDay(2), 1) << "today's result is stored under its day";

  ASSERT_TRUE(ButtonOpens());
  EXPECT_TRUE(Triggered(Sign(2), "Check"));
  // Speed stays at 1 because nobody tapped while the bars were filling.
  EXPECT_FLOAT_EQ(Sign(2)._animator->GetFloat("Speed"), 1.0f);
  EXPECT_TRUE(Content()->_buttonAnimator->WasTriggerSet("Open"));
  EXPECT_TRUE(PopupOpen()) << "it waits for the player";
  TapScreen();
  EXPECT_EQ(analytics->Count("UI_Button_Next"), 1);
  EXPECT_TRUE(transition->IsOpen());
  NextLevelStarts();
  EXPECT_EQ(Session().CurrentLevelIndex(), 33);
}

TEST_F(TrainingDayTest, ALostDayShowsACrossLeavesTheTotalsAndTheCountdownClosesIt) {
  StartAtLevel(0);
  GD::GameDataClass& data = *MGS::GameDataManager::GameData();
  // Set before the level ends, so the content opens with 40 as its starting value. A loss must
  // leave both the shown and the stored value there.
  data.AttributeLevels().SetBrainPercentage(40);
  FinishLevel(false);
  ASSERT_NE(Content(), nullptr);
  EXPECT_EQ(Content()->_levelText->text, "Training Day 1");
  EXPECT_EQ(SavedDay(0), 0);
  ASSERT_TRUE(ButtonOpens());
  EXPECT_TRUE(Triggered(Sign(0), "Cross"));
  EXPECT_EQ(Content()->_brain->_percentText->text, "40%");
  EXPECT_EQ(data.AttributeLevels().BrainPercentage(), 40);
  // No tap is made, so the countdown has to close the popup. That way reports UI_Button_WoNext,
  // where a tap reports UI_Button_Next.
  NextLevelStarts();
  EXPECT_EQ(analytics->Count("UI_Button_WoNext"), 1);
  EXPECT_EQ(analytics->Count("UI_Button_Next"), 0);
  EXPECT_FALSE(transition->IsOpen());
}

TEST_F(TrainingDayTest, ATapWhileTheBarsFillSpeedsThemAndTodaysSignUp) {
  StartAtLevel(5);
  FinishLevel(true);
  // The tap must land during the fill; once the button is open it would close the popup instead.
  ASSERT_TRUE(StepUntil([this] { return Content() && Content()->_brain->IsFilling(); }));
  TapScreen();
  // The tap cuts the fill time to a tenth, and today's sign later plays at speed 2 instead of 1.
  EXPECT_FLOAT_EQ(Content()->_brain->TweenTime(), LevelEndWithAnimationBar::FillSeconds / 10.0f);
  EXPECT_TRUE(PopupOpen()) << "a tap before the button only speeds up";
  ASSERT_TRUE(ButtonOpens());
  EXPECT_FLOAT_EQ(Sign(5)._animator->GetFloat("Speed"), 2.0f);
}

// ---- one bar ----

class TrainingDayBarTest : public TestWorld {
 protected:
  // Builds a bar by hand with just the texts and the image it writes to, so the fill can be tested
  // without a popup or a level.
  TrainingDayBarTest() {
    world.Construct([&] {
      engine::GameObject& object = world.CreateObject("Bar");
      bar = &object.AddComponent<LevelEndWithAnimationBar>();
      bar->_leftText = &world.CreateObject("Left", &object.transform()).AddComponent<engine::Text>();
      bar->_rightText = &world.CreateObject("Right", &object.transform()).AddComponent<engine::Text>();
      bar->_percentText = &world.CreateObject("Percent", &object.transform()).AddComponent<engine::Text>();
      bar->_image = &world.CreateObject("Fill", &object.transform()).AddComponent<engine::Image>();
    });
    bar->FillCompleted.Add([this] { ++completed; });
  }
  // Seconds until the fill reports completion.
  double FillSeconds() {
    double seconds = 0;
    // The limit keeps a fill that never completes from hanging the test.
    while (completed == 0 && seconds < 5) {
      StepFrames();
      seconds += FrameTime;
    }
    return seconds;
  }
  LevelEndWithAnimationBar* bar = nullptr;
  int completed = 0;
};

struct BarCase {
  int level;
  float from;
  float gain;
  // Stays at 1.0 even when the gain crosses a hundred and the bar fills twice.
  double seconds;  // both fills together
  const char* left;
  const char* right;
  const char* percent;
  float fill;
};

class TrainingDayBarCases : public TrainingDayBarTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(TrainingDayBarCases, FillsByTheGainAndAdvancesPastAHundred) {
  const BarCase& c = GetParam();
  bar->Initialize(c.level, c.from);
  bar->StartFill(c.gain);
  EXPECT_NEAR(FillSeconds(), c.seconds, 0.05);
  // Crossing a hundred takes two fills but must report completion once.
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(bar->_leftText->text, c.left);
  EXPECT_EQ(bar->_rightText->text, c.right);
  EXPECT_EQ(bar->_percentText->text, c.percent);
  EXPECT_FLOAT_EQ(bar->_image->fillAmount(), c.fill);
}

// From 40, a gain of 10 gives 50% on the same level. From 90 it reaches exactly 100: the level
// advances to 10, yet the bar stays full. From 95 it reaches 105, so the level advances and the
// remaining 5 is shown. The right text moves from a goal of 10 to 20 once level 10 is reached.
INSTANTIATE_TEST_SUITE_P(Fills, TrainingDayBarCases,
                         ::testing::Values(BarCase{3, 40.0f, 10.0f, 1.0, "Level 3", "3/10", "50%", 0.5f},
                                           BarCase{9, 90.0f, 10.0f, 1.0, "Level 10", "10/20", "100%", 1.0f},
                                           BarCase{9, 95.0f, 10.0f, 1.0, "Level 10", "10/20", "5%", 0.05f}));

}  // namespace
}  // namespace clinic::testing
