// The level-end popup with its plain content: it opens with the level's finish
// array when a level ends, won or lost, closes by itself and the next level follows.
#include <gtest/gtest.h>

#include "core/config/GameConfig.h"
#include "core/managers/SessionData.h"
#include "screens/level_end/LevelCompletePopupUIVariant.h"
#include "tests/screens/ScreensFixture.h"

namespace clinic::testing {
namespace {

using GD::LevelIDs;

// Plays a level to its end and follows the popup from opening to closing. FinishLevel steps until
// the popup is open; NextLevelStarts or SecondsOpen then steps on while it closes by itself.
// Content() is useful between those two points, because the content instance is destroyed with the
// closing. The order holds two levels and repeats, so a test can start at a higher index.
class LevelEndPopupTest : public ScreensTest {
 public:
  // Null when the popup holds no content or another variant, so tests check it before reading
  // fields.
  LevelCompletePopupUIVariant* Content() const {
    return dynamic_cast<LevelCompletePopupUIVariant*>(popup->CurrentPopupObject());
  }
  // Seconds from the popup opening until it has closed.
  double SecondsOpen() {
    double seconds = 0;
    // The limit ends the loop for a popup that never closes; the result of about 30 then fails the
    // comparison.
    while (PopupOpen() && seconds < 30) {
      StepFrames();
      seconds += FrameTime;
    }
    return seconds;
  }
};

TEST_F(LevelEndPopupTest, AWonLevelOpensThePopupWithItsNumberAndATransitionThenTheNextLevelLoads) {
  Levels({LevelIDs::Sa, LevelIDs::AHa});
  Prefs().SetInt(GameDataBase::LEVELKEY, 4);
  Start();

  FinishLevel(true);
  EXPECT_EQ(UI::UIManager::ActivePopupType(), UI::PopupTypes::LevelCompletePopup);
  ASSERT_NE(Content(), nullptr);
  EXPECT_EQ(Content()->_levelText->text, "LEVEL 5");
  EXPECT_TRUE(Content()->_animator->WasTriggerSet("WithoutDelay"));
  EXPECT_TRUE(transition->IsOpen()) << "a won level shows the particle transition";
  // The saved level is already 5 here, while the session moves on to 5 only when the next level
  // starts.
  EXPECT_EQ(MGS::GameDataManager::CurrentLevel(), 5) << "the level's result is saved while the popup shows";
  // Taken while the popup is open, since CurrentPopupObject() is null after closing and the
  // instance could no longer be reached.
  engine::Weak<engine::GameObject> content(&popup->CurrentPopupObject()->gameObject());

  NextLevelStarts();
  EXPECT_EQ(Session().CurrentLevelIndex(), 5);
  EXPECT_EQ(UI::UIManager::ActivePopupType(), std::nullopt);
  EXPECT_EQ(popup->CurrentPopupObject(), nullptr);
  EXPECT_FALSE(content) << "the content instance is destroyed";
}

TEST_F(LevelEndPopupTest, ALostLevelShowsNoTransitionButEndsTheSameWay) {
  Levels({LevelIDs::Sa, LevelIDs::AHa});
  Start();

  FinishLevel(false);
  ASSERT_NE(Content(), nullptr);
  EXPECT_EQ(Content()->_levelText->text, "LEVEL 1");
  EXPECT_FALSE(transition->IsOpen());

  NextLevelStarts();
  // The index moves from 0 to 1 just as after a win.
  EXPECT_EQ(Session().CurrentLevelIndex(), 1) << "a lost level is not replayed";
  EXPECT_EQ(MGS::GameDataManager::CurrentLevel(), 1);
}

// The content opens with a delay on every level end while the setting is on, won or lost.
struct DelayCase {
  bool useDelay;
  bool success;
  const char* trigger;
  // The delay adds one second: 1.5 without it, 2.5 with it.
  double seconds;  // open, then close
};

class LevelEndDelayTest : public LevelEndPopupTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(LevelEndDelayTest, TheContentOpensWithTheConfiguredDelay) {
  const DelayCase& c = GetParam();
  // Set before the scene starts, so the whole level runs under the setting.
  GD::GameConfig::SetUseDelayForFail(c.useDelay);
  Levels({LevelIDs::Sa, LevelIDs::AHa});
  Start();

  FinishLevel(c.success);
  EXPECT_TRUE(Content()->_animator->WasTriggerSet(c.trigger));
  EXPECT_NEAR(SecondsOpen(), c.seconds, 0.1);
}

// Both results are paired with both settings, which shows that the trigger and the time follow the
// setting and not the result.
INSTANTIATE_TEST_SUITE_P(Settings, LevelEndDelayTest,
                         ::testing::Values(DelayCase{false, true, "WithoutDelay", 1.5},
                                           DelayCase{false, false, "WithoutDelay", 1.5},
                                           DelayCase{true, true, "WithDelay", 2.5},
                                           DelayCase{true, false, "WithDelay", 2.5}));

TEST_F(LevelEndPopupTest, TheOpeningIsAnnouncedBeforeTheContentStartsAndHidesThePanelsMenu) {
  Levels({LevelIDs::Sa, LevelIDs::AHa});
  Start();
  ASSERT_TRUE(panel->_hideableObjects->activeSelf());
  bool announcedBeforeInitialize = false;
  UI::Popups::LevelEndPopupUI::OnLevelEndPopUpOpening.Add([&] {
    LevelEndPopupVariantUI* content = popup->CurrentPopupObject();
    // At the announcement the content must exist with no animator call yet. The flag starts false,
    // so an event that is never raised fails the test as well.
    announcedBeforeInitialize = content && content->_animator->Calls().empty();
  });

  FinishLevel(true);
  EXPECT_TRUE(announcedBeforeInitialize);
  EXPECT_FALSE(panel->_hideableObjects->activeSelf());
  EXPECT_FALSE(panel->PrimaryFeedbackHandler()->ParentObject()->activeSelf()) << "the money hides with the menu";

  NextLevelStarts();
  EXPECT_TRUE(panel->_hideableObjects->activeSelf()) << "the next level shows the menu again";
  EXPECT_TRUE(panel->PrimaryFeedbackHandler()->ParentObject()->activeSelf());
}

TEST_F(LevelEndPopupTest, APopupWithoutContentClosesAtOnceSoTheLevelsGoOn) {
  Levels({LevelIDs::Sa, LevelIDs::AHa});
  Start(engine::Prefab{});

  // FinishLevel is not used here: it waits to see the popup open, and this one closes at once.
  Game()->FinishMiniGame(true, 0.0f);
  NextLevelStarts();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "the level-end popup has no content template"));
  EXPECT_EQ(Session().CurrentLevelIndex(), 1);
  EXPECT_EQ(UI::UIManager::ActivePopupType(), std::nullopt);
}

}  // namespace
}  // namespace clinic::testing
