/*
 * Checks the player's saved progress: how it is loaded, how setters write it back and when the
 * 30-day calendar starts over. Loading copies preference values into the object, and from then on
 * getters answer from it while setters update both sides. The calendar reset depends on the level
 * session, which the tests supply through the manager's static SessionSource hook. The attribute
 * totals are replaced on a load, so they follow the store again.
 */
#include "core/gamedata/GameDataClass.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/gamedata/GameDataManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/prefs/Preferences.h"

namespace MiniGameSystem::GameData {
namespace {

using engine::Preferences;

// The data object is not loaded here; a test fills the store first and then calls LoadFromStorage
// if it needs the values.
class GameDataClassTest : public ::testing::Test {
 protected:
  engine::World world;
  GameDataClass data;
};

TEST_F(GameDataClassTest, FreshInstallLoadsTheDefaults) {
  data.LoadFromStorage();
  EXPECT_EQ(data.CurrentLevel(), 0);
  EXPECT_EQ(data.Score(), 0);
  EXPECT_EQ(data.SecondaryScore(), 0);
  EXPECT_EQ(data.CurrentKeyCount(), 0);
  // Vibration and sound are on when nothing is saved, unlike the finished days, which start as
  // false.
  EXPECT_TRUE(data.Vibration());
  EXPECT_TRUE(data.Sound());
  EXPECT_EQ(data.RewardedSpinCount(), 0);
  for (int day = 0; day < GameDataClass::DayCount; ++day) EXPECT_FALSE(data.GetDay(day));
  // Loading writes nothing.
  EXPECT_TRUE(Preferences::Store().Values().empty());
}

// The keys are spelled out as literals because existing saves live under these exact strings,
// including the two without closing underscores. Renaming one in the class would make this test
// fail.
TEST_F(GameDataClassTest, LoadReadsTheSavedValues) {
  Preferences::SetInt("__FISHLEVELSAVEKEY__", 47);
  Preferences::SetInt("__SCORESAVEKEY__", 120);
  Preferences::SetInt("__SECONDARYSCOREKEY__", 7);
  Preferences::SetInt("__REWARDEDKEYKEY__", 2);
  Preferences::SetInt("__VIBRATIONKEY__", 0);
  Preferences::SetInt("__REWARDEDSPINKEY", 4);
  Preferences::SetInt("__SOUNDKEY", 5);  // anything but 0 is on
  Preferences::SetInt("__DAYSUCCESSFULLYCOMPLETEDKEY__3", 1);
  Preferences::SetInt("__DAYSUCCESSFULLYCOMPLETEDKEY__4", 2);  // only exactly 1 is done

  data.LoadFromStorage();

  EXPECT_EQ(data.CurrentLevel(), 47);
  EXPECT_EQ(data.Score(), 120);
  EXPECT_EQ(data.SecondaryScore(), 7);
  EXPECT_EQ(data.CurrentKeyCount(), 2);
  EXPECT_FALSE(data.Vibration());
  EXPECT_EQ(data.RewardedSpinCount(), 4);
  EXPECT_TRUE(data.Sound());
  EXPECT_TRUE(data.GetDay(3));
  EXPECT_FALSE(data.GetDay(4));
}

// The setters run in sequence on one object, and each is checked against its own key straight
// away. The score takes a negative value without clamping.
TEST_F(GameDataClassTest, EverySetterWritesItsKeyAtOnce) {
  struct Case {
    const char* key;
    std::function<void()> set;
    int stored;
  };
  const std::vector<Case> cases{
      {"__FISHLEVELSAVEKEY__", [&] { data.SetCurrentLevel(12); }, 12},
      {"__SCORESAVEKEY__", [&] { data.SetScore(-5); }, -5},
      {"__SECONDARYSCOREKEY__", [&] { data.SetSecondaryScore(33); }, 33},
      {"__REWARDEDKEYKEY__", [&] { data.SetCurrentKeyCount(3); }, 3},
      {"__VIBRATIONKEY__", [&] { data.SetVibration(false); }, 0},
      {"__REWARDEDSPINKEY", [&] { data.SetRewardedSpinCount(9); }, 9},
      {"__SOUNDKEY", [&] { data.SetSound(true); }, 1},
      {"__DAYSUCCESSFULLYCOMPLETEDKEY__29", [&] { data.SetDay(29, true); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    c.set();
    // The fallback -999 is none of the stored values, so a key that was never written cannot pass,
    // not even where 0 is expected.
    EXPECT_EQ(Preferences::GetInt(c.key, -999), c.stored);
  }
  EXPECT_EQ(data.CurrentLevel(), 12);
  EXPECT_TRUE(data.GetDay(29));
  EXPECT_EQ(Preferences::Store().SaveCount(), 0);
}

// 30 and -1 lie just outside the valid days 0 to 29. The two writes account for both log entries,
// so reading a bad day answers false without this message.
TEST_F(GameDataClassTest, DaysOutsideTheCalendarAreRefused) {
  engine::LogCapture log;
  data.SetDay(30, true);
  data.SetDay(-1, true);
  EXPECT_FALSE(data.GetDay(30));
  EXPECT_FALSE(data.GetDay(-1));
  EXPECT_FALSE(Preferences::HasKey("__DAYSUCCESSFULLYCOMPLETEDKEY__30"));
  EXPECT_EQ(log.Count("outside the 30-day calendar"), 2);
}

// 0, 30 and 60 are multiples of 30 and clear the days; 29 and 31 sit next to a boundary and must
// leave them.
TEST_F(GameDataClassTest, ANewCalendarStartsEveryThirtyLevels) {
  for (int levelIndex : {0, 29, 30, 31, 60}) {
    SCOPED_TRACE(levelIndex);
    // Marked again in each round, because a reset in the round before has cleared it.
    data.SetDay(5, true);
    Managers::GameDataManager::SessionSource = [levelIndex] {
      return std::optional<Managers::LevelSessionInfo>({levelIndex, LevelIDs::Aa});
    };
    data.LevelSessionStarted();
    const bool reset = levelIndex % 30 == 0;
    EXPECT_EQ(data.GetDay(5), !reset);
    // A reset stores 0 and keeps the key, so the saved state changes along with the one in memory.
    EXPECT_EQ(Preferences::GetInt("__DAYSUCCESSFULLYCOMPLETEDKEY__5"), reset ? 0 : 1);
    if (reset) {
      // All 30 keys must exist afterwards, including those of days that were never marked.
      for (int day = 0; day < GameDataClass::DayCount; ++day)
        EXPECT_TRUE(Preferences::HasKey(GameDataClass::DayKey(day))) << day;
    }
  }
}

// Level 0 would clear the calendar, so a missing session must not be treated as level 0.
TEST_F(GameDataClassTest, NoLevelSessionNoCalendarReset) {
  data.SetDay(0, true);
  data.LevelSessionStarted();
  EXPECT_TRUE(data.GetDay(0));
}

// A gain is put in place of the totals first. After the load brain reads 8 from its key and muscle
// 0, not the gain's 2, so nothing of the gain is left.
TEST_F(GameDataClassTest, LoadGivesFreshAttributeTotals) {
  data.AttributeLevels() = MiniGameSystem::UI::Popups::AttributeLevels(1, 2, 3, 4, 5, 6);
  Preferences::SetInt("__BRAINLEVEL__", 8);
  data.LoadFromStorage();
  EXPECT_TRUE(data.AttributeLevels().IsSavedTotals());
  EXPECT_EQ(data.AttributeLevels().BrainLevel(), 8);
  EXPECT_EQ(data.AttributeLevels().MuscleLevel(), 0);
}

}  // namespace
}  // namespace MiniGameSystem::GameData
