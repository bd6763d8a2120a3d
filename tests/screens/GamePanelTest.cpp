// The game panel in a running level: the level number and money, the counter
// running to the money, the feedback each score event asks for, the restart,
// vibration and sound buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/managers/SessionData.h"
#include "platform/render/ParticleSystem.h"
#include "tests/screens/ScreensFixture.h"

namespace clinic::testing {
namespace {

using GD::FeedbackType;
using GD::FeedbackTypes;
using GD::LevelIDs;
using UI::Panels::GamePanelFeedbackHandler;

// Runs the panel inside a full main scene and reads what the player would see: texts, active flags
// and the calls recorded by the animators. A test writes its saved values first, then calls
// StartLevel, which plays up to the first level session and fills money with the panel's primary
// handler. Score events then come in by two ways: GainScore goes through the mini-game, while
// raising MiniGameScored hands the panel an amount and a feedback list directly. Runs and
// lifetimes are checked after stepping frames, since they move with the world's clock.
class GamePanelTest : public ScreensTest {
 public:
  // Must run before Counter() or any use of money, which is null until then. The assertions here
  // leave just this helper when they fail, so the test body still goes on.
  void StartLevel(const TestMiniGameSetup& setup = {}) {
    Levels({LevelIDs::Sa, LevelIDs::AHa}, setup);
    Start();
    money = panel->PrimaryFeedbackHandler();
    ASSERT_NE(money, nullptr);
  }
  std::string Counter() const { return money->_currentScoreText->text; }
  // Counts since the animator's calls were last cleared, so triggers set during the level start
  // are included unless ClearAnimatorCalls ran.
  static int Triggers(const engine::Weak<engine::Animator>& animator, const char* trigger) {
    return animator->CountCalls(engine::AnimatorCallKind::SetTrigger, trigger);
  }
  // Covers the same set of animators that FeedbackKindTest later adds up.
  void ClearAnimatorCalls() {
    for (auto* animator : panel->gameObject().GetComponentsInChildren<engine::Animator>(true)) animator->ClearCalls();
  }

  GamePanelFeedbackHandler* money = nullptr;
};

TEST_F(GamePanelTest, ShowsTheLevelNumberAndTheLevelsMoney) {
  // The saved level is a zero-based index, so 6 is shown as 7. It has to be written before the
  // level starts.
  Prefs().SetInt(GameDataBase::LEVELKEY, 6);
  Prefs().SetInt(GameDataBase::SCOREKEY, 120);
  StartLevel();
  EXPECT_EQ(panel->_levelText->text, "LEVEL 7") << "the caption, a blank and the one-based number";
  EXPECT_EQ(Counter(), "120");
  EXPECT_TRUE(panel->_hideableObjects->activeSelf());
  EXPECT_EQ(panel->SecondaryFeedbackHandler()->EnabledInGame, false) << "hidden in the template";
  EXPECT_FLOAT_EQ(panel->GetPositiveImageParticleFeedbackAnimationLength(), 1.5f);
}

TEST_F(GamePanelTest, TheCounterRunsToTheMoneyAndAQuickSecondGainStartsFromItsOwnAmount) {
  Prefs().SetInt(GameDataBase::SCOREKEY, 100);
  StartLevel();
  Game()->GainScore(10, {FeedbackType::None});
  // Three frames leave the first run, from 100 to 110, still under way when the second gain
  // arrives.
  StepFrames(3);
  Game()->GainScore(20, {FeedbackType::None});
  EXPECT_EQ(money->_gainedScoreText->text, "+20");
  EXPECT_EQ(money->TargetScore(), 130);
  StepFrames(1);
  // The target is 130 and the new run starts at 130 - 20 = 110, so the counter skips the rest of
  // the first run. Going on from the old value would leave it below 110 after one frame.
  EXPECT_GE(std::stoi(Counter()), 110);
  EXPECT_LT(std::stoi(Counter()), 115) << "the second run starts at the money less its own amount";
  StepSeconds(0.9);
  EXPECT_EQ(Counter(), "130");
  EXPECT_EQ(Triggers(money->_uiScoreAnimator, "Gain"), 2);
}

TEST_F(GamePanelTest, AScoreOfZeroPlaysTheLossWithItsOwnSign) {
  StartLevel();
  // Zero belongs to the loss side: it fills the lost text, without a plus sign. The empty list
  // asks for no further feedback, yet the score animator still plays.
  MGS::MiniGameSystemManager::MiniGameScored.Raise(0, {});
  EXPECT_EQ(money->_lostScoreText->text, "0");
  EXPECT_EQ(Triggers(money->_uiScoreAnimator, "Loss"), 1);
  MGS::MiniGameSystemManager::MiniGameScored.Raise(-15, {});
  EXPECT_EQ(money->_lostScoreText->text, "-15");
}

TEST_F(GamePanelTest, TheCounterRunsOnUnscaledTime) {
  Prefs().SetInt(GameDataBase::SCOREKEY, 100);
  StartLevel();
  // With the scale at zero, scaled time stands still and a counter using it would stay at 100.
  world.Time().timeScale = 0.0f;
  MGS::MiniGameSystemManager::MiniGameScored.Raise(50, {});
  StepSeconds(0.9);
  EXPECT_EQ(Counter(), "150");
}

// Which animator a feedback kind sets, and with which trigger, by the sign of the score.
struct FeedbackCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  FeedbackType kind;
  // Its sign picks the direction; zero takes the negative one, as the NegativeImageParticles case
  // shows.
  int score;
  // A pointer to member, because no handler exists yet when the cases are created. The test
  // applies it to money once the level runs.
  engine::Weak<engine::Animator> GamePanelFeedbackHandler::*animator;
  const char* trigger;
};

class FeedbackKindTest : public GamePanelTest, public ::testing::WithParamInterface<FeedbackCase> {};

TEST_P(FeedbackKindTest, PlaysOnItsAnimator) {
  const FeedbackCase& c = GetParam();
  StartLevel();
  // Calls made while the level started would otherwise be added to the total below.
  ClearAnimatorCalls();
  MGS::MiniGameSystemManager::MiniGameScored.Raise(c.score, {c.kind});
  EXPECT_EQ(Triggers(money->*c.animator, c.trigger), 1);
  int feedbackTriggers = 0;
  // The score animator is left out because it plays its gain or loss for the score itself,
  // whatever the kind. Calls of every sort are counted, so an extra parameter set on another
  // animator would fail the test too.
  for (auto* animator : panel->gameObject().GetComponentsInChildren<engine::Animator>(true))
    if (animator != money->_uiScoreAnimator.Get()) feedbackTriggers += static_cast<int>(animator->Calls().size());
  EXPECT_EQ(feedbackTriggers, 1) << "no other feedback plays";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FeedbackKindTest,
    ::testing::Values(FeedbackCase{"PositiveText", FeedbackType::TextFeedback, 5,
                                   &GamePanelFeedbackHandler::_positiveTextFeedbackAnimator, "Play"},
                      FeedbackCase{"NegativeText", FeedbackType::TextFeedback, -5,
                                   &GamePanelFeedbackHandler::_negativeTextFeedbackAnimator, "Play"},
                      FeedbackCase{"PositiveImageParticles", FeedbackType::ImageParticleFeedback, 5,
                                   &GamePanelFeedbackHandler::_positiveImageParticleAnimator, "Gain"},
                      FeedbackCase{"NegativeImageParticles", FeedbackType::ImageParticleFeedback, 0,
                                   &GamePanelFeedbackHandler::_negativeImageParticleAnimator, "Loss"},
                      FeedbackCase{"PositiveEmoji", FeedbackType::EmojiFeedback, 5,
                                   &GamePanelFeedbackHandler::_positiveEmojiFeedbackAnimator, "Play"},
                      FeedbackCase{"NegativeEmoji", FeedbackType::EmojiFeedback, -5,
                                   &GamePanelFeedbackHandler::_negativeEmojiFeedbackAnimator, "Fail"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePanelTest, TextFeedbackShowsOneOfItsDirectionsTextsAndNoneWhenThereAreNone) {
  StartLevel();
  MGS::MiniGameSystemManager::MiniGameScored.Raise(5, {FeedbackType::TextFeedback});
  const std::string shown = money->_positiveTextFeedbackUGUI->text;
  // Any entry of the list is accepted, so the test does not depend on which text is picked.
  EXPECT_NE(std::find(money->_positiveFeedbackTexts.begin(), money->_positiveFeedbackTexts.end(), shown),
            money->_positiveFeedbackTexts.end())
      << shown;

  // With an empty list there is nothing to pick: the text stays empty and the animator must not be
  // triggered.
  money->_negativeFeedbackTexts.clear();
  ClearAnimatorCalls();
  MGS::MiniGameSystemManager::MiniGameScored.Raise(-5, {FeedbackType::TextFeedback});
  EXPECT_EQ(money->_negativeTextFeedbackUGUI->text, "");
  EXPECT_EQ(Triggers(money->_negativeTextFeedbackAnimator, "Play"), 0);
}

TEST_F(GamePanelTest, AParticleFeedbackLivesFiveSecondsBesideTheCounter) {
  StartLevel();
  MGS::MiniGameSystemManager::MiniGameScored.Raise(5, {FeedbackType::ParticleFeedback});
  // The effect is searched two levels above the handler, as a child of the counter's grandparent.
  engine::Transform* besideCounter = money->transform().parent()->parent();
  engine::Transform* effect = besideCounter->Find("PrimaryMoneyPositiveParticles");
  ASSERT_NE(effect, nullptr);
  EXPECT_NE(effect->gameObject().GetComponent<engine::ParticleSystem>(), nullptr);
  // The weak reference turns empty when the object is destroyed; the plain effect pointer must not
  // be used after that.
  engine::Weak<engine::GameObject> spawned(&effect->gameObject());
  // The two steps enclose the lifetime: alive at 4.9 seconds, gone by 5.1.
  StepSeconds(4.9);
  EXPECT_TRUE(spawned);
  StepSeconds(0.2);
  EXPECT_FALSE(spawned);
}

TEST_F(GamePanelTest, TheRestartButtonReportsTheFrozenLevelTimeAndReloadsTheLevel) {
  Prefs().SetInt(GameDataBase::LEVELKEY, 3);
  StartLevel();
  Game()->GainScore(30, {});
  StepSeconds(2.0);
  int restartClicks = 0;
  UI::Panels::GamePanelUI::RestartLevelClicked.Add([&] { ++restartClicks; });
  std::vector<bool> loads;
  // Added after the first level has loaded, so the list holds the reload alone. Comparing it with
  // a single true checks both the number of loads and the restart flag.
  MGS::LevelManager::LevelDataLoaded.Add([&](bool restarted) { loads.push_back(restarted); });

  ASSERT_TRUE(panel->_refreshLevelButton->Press());
  EXPECT_EQ(restartClicks, 1);
  ASSERT_EQ(analytics->Count("UI_Button_Refresh"), 1);
  const auto* duration = analytics->Last("UI_Button_Refresh")->Find("m_LevelDuration");
  ASSERT_NE(duration, nullptr);
  // The level ran for the 2.0 seconds stepped above; the tolerance leaves room for whole frames.
  EXPECT_NEAR(std::get<float>(*duration), 2.0f, 0.05f);
  EXPECT_EQ(loads, std::vector<bool>{true});

  NextLevelStarts();
  EXPECT_EQ(Session().CurrentLevelIndex(), 3) << "the same level again";
  EXPECT_EQ(Counter(), std::to_string(MGS::GameDataManager::Score())) << "the run's money is gone";
}

TEST_F(GamePanelTest, AMiniGameThatHidesTheRestartButtonGetsItBackAfterItsLevel) {
  StartLevel([](TestMiniGameManager& game) { game.hideRestartButton = true; });
  engine::GameObject& restart = panel->_refreshLevelButton->gameObject();
  EXPECT_FALSE(restart.activeSelf());
  // Returns as soon as the popup is open. The check has to come before the next level starts,
  // because the setup applies to both kinds in the order and would hide the button again.
  FinishLevel(true);
  EXPECT_TRUE(restart.activeSelf());
}

TEST_F(GamePanelTest, TheVibrationButtonFlipsTheSavedSwitchAndItsIcons) {
  StartLevel();
  // The starting value is read, not assumed, so the test holds for either default.
  const bool before = MGS::GameDataManager::IsVibrateEnabled();
  EXPECT_EQ(panel->_vibrateOn->activeSelf(), before);
  EXPECT_EQ(panel->_vibrateOff->activeSelf(), !before);

  ASSERT_TRUE(panel->_vibrateButton->Press());
  EXPECT_EQ(MGS::GameDataManager::IsVibrateEnabled(), !before) << "flipped once";
  EXPECT_EQ(panel->_vibrateOn->activeSelf(), !before);
  EXPECT_EQ(panel->_vibrateOff->activeSelf(), before);
}

TEST_F(GamePanelTest, WhileTheGameIsSilentTheSoundButtonIsHiddenAndItsIconsSayOff) {
  // A precondition: the expectations below apply only while sound is switched off in the
  // configuration.
  ASSERT_FALSE(GD::GameConfig::UseSound());
  StartLevel();
  EXPECT_FALSE(panel->_soundButton->gameObject().activeSelf());
  EXPECT_FALSE(panel->_soundOn->activeSelf());
  EXPECT_TRUE(panel->_soundOff->activeSelf());
}

}  // namespace
}  // namespace clinic::testing
