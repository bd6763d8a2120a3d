// A level played from a save at the ends of int: the level index and the money
// hold there instead of wrapping, and the game panel shows the held money.
#include <climits>

#include <gtest/gtest.h>

#include "core/gamedata/GameDataBase.h"
#include "platform/prefs/SqlitePrefBackend.h"
#include "tests/support/AppLevelFlow.h"

namespace clinic::testing {
namespace {

namespace GD = MiniGameSystem::GameData;
namespace MGS = MiniGameSystem::Managers;

// One starting save. The money value goes under both score keys, and the name becomes the last
// part of the test's name, so it must be unique and free of spaces.
struct LimitCase {
  const char* name;
  int level;
  int money;
};

class LimitsPlayTest : public AppLevelFlowTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitsPlayTest, ALevelWonFromTheSaveHoldsAtTheLimits) {
  const LimitCase& c = GetParam();
  {
    // This backend is destroyed at the end of the block, so the save is written and let go before
    // Boot starts the game on it.
    engine::SqlitePrefBackend save(dir.Path() / "prefs.sqlite3");
    save.Load();
    ASSERT_TRUE(save.Store({{std::string(GD::GameDataBase::LEVELKEY), c.level},
                            {std::string(GD::GameDataBase::SCOREKEY), c.money},
                            {std::string(GD::GameDataBase::SECONDARYSCOREKEY), c.money}}));
  }
  Boot({LevelIDs::Ja});
  ASSERT_TRUE(RunUntil([] { return MGS::MiniGameSystemManager::CurrentMiniGameManager() != nullptr; }, 30));
  // Checked before any play, so a value altered while loading is not mistaken for one altered by
  // the win.
  EXPECT_EQ(Money(), c.money);
  auto player = PlayerOf(MGS::MiniGameSystemManager::CurrentMiniGameManager()->GameType());
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_TRUE(results.front());
  // A win may pay, so equality is too strict. From INT_MAX only INT_MAX passes, since a wrapped
  // sum would be negative.
  EXPECT_GE(Money(), c.money) << "money never wraps below the save";
  // From 0 the win has to advance the index; from INT_MAX a wrap would give a negative one.
  EXPECT_GT(Level(), 0) << "the level index stays positive";
}

INSTANTIATE_TEST_SUITE_P(Limits, LimitsPlayTest,
                         ::testing::Values(LimitCase{"LevelAtMax", INT_MAX, 0}, LimitCase{"MoneyAtMax", 0, INT_MAX},
                                           LimitCase{"BothAtMax", INT_MAX, INT_MAX},
                                           LimitCase{"MoneyAtMin", 0, INT_MIN}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace clinic::testing
