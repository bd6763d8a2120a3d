// The progression bar over the levels of a cycle: points shown as earned, the
// next one opened at each level's end, won or lost, and the badge at the last.
#include <gtest/gtest.h>

#include "core/config/GameConfig.h"
#include "platform/prefs/Preferences.h"
#include "screens/micro_games/progression/ProgressionSystemMicroGame.h"
#include "tests/screens/micro_games/MicroGamesFixture.h"

namespace clinic::testing {
namespace {

using engine::Preferences;
using GD::LevelIDs;
using GD::MicroGameTypes;
namespace Progression = MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem;

class ProgressionSystemTest : public MicroGamesTest {
 protected:
  // With a cycle of 5, the level's place in the bar is its index modulo 5: index 7 is at point 2,
  // while 4 and 9 are both at point 4, the last. The test of a zero cycle overrides this value
  // before it starts.
  ProgressionSystemTest() {
    Address(MicroGameTypes::ProgressionSystem, Templates::ProgressionSystemAddress);
    GD::GameConfig::SetProgressionCycle(5);
  }
  // The saved level index, then the bar of its level on screen.
  void BarAtLevel(int levelIndex) {
    // Written before the start so that the game begins at this index. The list holds a single
    // level, and an index past it still plays Aa, as the LevelTag checked for index 9 shows.
    Prefs().SetInt(GameDataBase::LEVELKEY, levelIndex);
    Levels({LevelIDs::Aa});
    StartUntil([this] { return Bar() != nullptr && Bar()->IsOpen(); });
  }
  Progression::ProgressionSystemMicroGame* Bar() const { return OnScreen<Progression::ProgressionSystemMicroGame>(); }
  // Turns the bar's weak references into plain pointers for easy indexing. They are good while the
  // bar is on screen, so fetch them after BarAtLevel and finish reading them before waiting for
  // the bar to close.
  std::vector<Progression::ProgressionSystemProgressionPoint*> Points() const {
    std::vector<Progression::ProgressionSystemProgressionPoint*> points;
    for (const auto& weak : OnScreen<Progression::ProgressionSystemBar>()->Points()) points.push_back(weak.Get());
    return points;
  }
  // A null point counts as not triggered.
  static bool Triggered(const Progression::ProgressionSystemProgressionPoint* point, const char* trigger) {
    return point && point->_animator->WasTriggerSet(trigger);
  }
  bool BarClosed() {
    return StepUntil([this] { return Bar() == nullptr; });
  }
  // The fallback of -1 tells a count that was not saved yet from a saved count of 0.
  int Badges() const { return Preferences::GetInt(Progression::ProgressionSystemMicroGame::_prefKey, -1); }
};

// The parameter is the result handed to FinishMiniGame; the same expectations hold for true and
// false.
class ProgressionWonOrLostTest : public ProgressionSystemTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ProgressionWonOrLostTest, ShowsTheEarnedPointsAndOpensTheNextAtTheLevelsEnd) {
  BarAtLevel(7);
  const auto points = Points();
  ASSERT_EQ(points.size(), 5u);
  EXPECT_NE(dynamic_cast<Progression::ProgressionSystemBarEndPoint*>(points.back()), nullptr);
  // Index 7 in a cycle of 5 gives 7 % 5 = 2, so points 0 and 1 were earned earlier and start
  // opened. Point 2 belongs to the level being played and waits for its end.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Triggered(points[i], "StartOpened"), i < 2) << "point " << i;
  EXPECT_FALSE(Triggered(points[2], "Open"));
  EXPECT_EQ(Badges(), 0) << "the count is created on first opening";

  Game()->FinishMiniGame(GetParam(), 0.0f);
  // Two frames let the end of the mini-game reach the bar while its points still exist; their
  // triggers are read before the wait for the bar to close.
  StepFrames(2);
  EXPECT_TRUE(Triggered(points[2], "Open"));
  EXPECT_FALSE(Triggered(points[3], "Open"));
  ASSERT_TRUE(BarClosed());
  EXPECT_EQ(ScreenCompletes("ProgressionSystem"), 1);
  ASSERT_TRUE(StepUntil([this] { return PopupOpen(); }));
  // Checked once the level-end popup is up, when a badge would already have been counted: point 2
  // is not the cycle's last, so the count stays at 0.
  EXPECT_EQ(Sent("GD_CollectBadge"), 0);
  EXPECT_EQ(Badges(), 0);
}

INSTANTIATE_TEST_SUITE_P(WonOrLost, ProgressionWonOrLostTest, ::testing::Bool());

// Index 9 is the last place of its cycle (9 % 5 = 4). With 2 badges saved, the bar's end point and
// the achievement both show BadgeGold, the saved count becomes 3, and the event carries that new
// count as its BadgeID.
TEST_F(ProgressionSystemTest, TheLastPointOfTheCycleEarnsTheBadgeAfterTheLevelIsDisposed) {
  Preferences::SetInt(Progression::ProgressionSystemMicroGame::_prefKey, 2);
  BarAtLevel(9);
  // The plain pointer is read for the last time two frames after the end, before the achievement
  // takes the screen.
  Progression::ProgressionSystemProgressionPoint* end = Points().back();
  EXPECT_EQ(static_cast<Progression::ProgressionSystemBarEndPoint*>(end)->_image->sprite, "BadgeGold");
  Game()->FinishMiniGame(true, 0.0f);
  StepFrames(2);
  EXPECT_TRUE(Triggered(end, "Open"));
  ASSERT_TRUE(StepUntil([this] { return OnScreen<Progression::ProgressionSystemAchievement>() != nullptr; }));
  EXPECT_TRUE(OnScreen<Progression::ProgressionSystemAchievement>()->_animator->WasTriggerSet("Open"));
  EXPECT_EQ(OnScreen<Progression::ProgressionSystemAchievement>()->_image->sprite, "BadgeGold");
  ASSERT_TRUE(StepUntil([this] { return PopupOpen(); }));
  EXPECT_EQ(Badges(), 3);
  ASSERT_EQ(Sent("GD_CollectBadge"), 1);
  EXPECT_EQ(*Parameter("GD_CollectBadge", "BadgeID"), engine::sdk::AnalyticsParameterValue(3));
  EXPECT_EQ(*Parameter("GD_CollectBadge", "LevelIndex"), engine::sdk::AnalyticsParameterValue(9));
  EXPECT_EQ(*Parameter("GD_CollectBadge", "LevelTag"), engine::sdk::AnalyticsParameterValue(std::string("Aa")));
}

// A count of 40 lies past the sprites, so the end point falls back to the last of them,
// BadgeDiamond. The count itself has no such limit and goes on to 41.
TEST_F(ProgressionSystemTest, PastTheLastBadgeSpriteTheBadgeShowsTheLastOne) {
  Preferences::SetInt(Progression::ProgressionSystemMicroGame::_prefKey, 40);
  BarAtLevel(4);
  EXPECT_EQ(static_cast<Progression::ProgressionSystemBarEndPoint*>(Points().back())->_image->sprite, "BadgeDiamond");
  FinishLevel(true);
  EXPECT_EQ(Badges(), 41);
}

TEST_F(ProgressionSystemTest, WithTheBuiltInCycleOfZeroTheBarNeverOpens) {
  GD::GameConfig::SetProgressionCycle(0);
  Levels({LevelIDs::Aa});
  // BarAtLevel waits for an open bar and cannot be used here, so the started session marks the
  // moment. The ten frames after it give a late bar time to appear.
  StartUntil([this] { return sessionsStarted == 1; });
  StepFrames(10);
  EXPECT_EQ(Bar(), nullptr);
}

}  // namespace
}  // namespace clinic::testing
