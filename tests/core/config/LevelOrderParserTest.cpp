/*
 * Checks how a level order text becomes three lists: the levels, the micro-game numbers in front
 * of them and the ones after them. An item is optional digits, a level name and optional digits,
 * and -1 stands for a missing number. A text is taken as a whole or not at all: one bad item logs
 * a single error and leaves the previous orders in place. The built-in local order is a fallback
 * that is used while no order is set, so a given order has to be parsed before it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config/GameConfig.h"
#include "core/config/LevelIDs.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace MiniGameSystem::GameData {
namespace {

using engine::LogCapture;
using engine::LogType;

class LevelOrderParserTest : public ::testing::Test {
 protected:
  // Built before the log capture and destroyed after it; a fresh world also gives each test empty
  // orders.
  engine::World world;
  LogCapture log;

  int MismatchLogs() const { return log.Count(GameConfig::LevelOrderMismatchMessage); }
};

// The three lists run in parallel: index i of fronts and ends belongs to index i of levels.
struct GoodText {
  const char* text;
  std::vector<LevelIDs> levels;
  std::vector<int> fronts;
  std::vector<int> ends;
};

TEST_F(LevelOrderParserTest, GoodTextsGiveTheThreeOrders) {
  // "12Ba3" gives level Ba with 12 in front and 3 at the end. A written 0 is stored as 0, so it
  // stays distinct from the -1 for no number.
  const std::vector<GoodText> cases{
      {R"("1Ba","Ca")", {LevelIDs::Ba, LevelIDs::Ca}, {1, -1}, {-1, -1}},
      {R"("12Ba3")", {LevelIDs::Ba}, {12}, {3}},
      {R"("Ba7x")", {LevelIDs::Ba}, {-1}, {7}},
      {R"(Ba)", {LevelIDs::Ba}, {-1}, {-1}},
      {R"("0Sa0","ATz")", {LevelIDs::Sa, LevelIDs::ATz}, {0, -1}, {0, -1}},
      // Leading zeros are plain decimal digits.
      {R"("007AHa010")", {LevelIDs::AHa}, {7}, {10}},
      {R"("Sa","Sa")", {LevelIDs::Sa, LevelIDs::Sa}, {-1, -1}, {-1, -1}},
      // Only the end digits are read; what follows them is ignored, digits included.
      {R"("ABb2c9")", {LevelIDs::ABb}, {-1}, {2}},
      {R"("2147483647Aa")", {LevelIDs::Aa}, {2147483647}, {-1}},
  };
  for (const GoodText& c : cases) {
    SCOPED_TRACE(c.text);
    // All cases share one world, so without the reset a text that stored nothing would be compared
    // with the orders of the case before.
    GameConfig::ResetToDefaults();
    GameConfig::LevelOrderParser(c.text);
    EXPECT_EQ(GameConfig::LevelOrder(), c.levels);
    EXPECT_EQ(GameConfig::FrontMicroGameOrder(), c.fronts);
    EXPECT_EQ(GameConfig::EndMicroGameOrder(), c.ends);
  }
  EXPECT_EQ(MismatchLogs(), 0);
}

// Several texts begin with a valid item, which must be dropped together with the bad one. The
// number limit is that of an int: 2147483647 is accepted in the good texts, and one more is
// refused here.
TEST_F(LevelOrderParserTest, AnyBadItemLogsOnceAndKeepsThePreviousOrders) {
  const std::vector<const char*> badTexts{
      R"("Ca","Zz")",             // second item names no level
      R"("1Ba", "Ca")",           // blank after the comma joins the two items into one
      R"("Ca","","Ba")",          // empty item
      R"("12")",                  // digits without a name
      R"("ca")",                  // names are case-sensitive
      R"("Ca","2147483648Ba")",   // front digits overflow an int
      R"("Ca","Ba99999999999")",  // end digits overflow an int
      R"("")",                    // only quotes: one empty item
      R"("Aa ")",                 // nothing is trimmed
  };
  for (const char* text : badTexts) {
    SCOPED_TRACE(text);
    // Sets orders that no text here would produce, so a partial write to any of the three lists is
    // visible.
    GameConfig::SetLevelOrder({LevelIDs::Ua, LevelIDs::Ta});
    GameConfig::SetFrontMicroGameOrder({6, -1});
    GameConfig::SetEndMicroGameOrder({-1, 2});
    // Cleared after the setup, so the count below belongs to this text alone.
    log.Clear();

    GameConfig::LevelOrderParser(text);

    EXPECT_EQ(MismatchLogs(), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, GameConfig::LevelOrderMismatchMessage));
    EXPECT_EQ(GameConfig::LevelOrder(), (std::vector<LevelIDs>{LevelIDs::Ua, LevelIDs::Ta}));
    EXPECT_EQ(GameConfig::FrontMicroGameOrder(), (std::vector<int>{6, -1}));
    EXPECT_EQ(GameConfig::EndMicroGameOrder(), (std::vector<int>{-1, 2}));
  }
}

TEST_F(LevelOrderParserTest, EmptyOrAbsentTextChangesNothingAndLogsNothing) {
  GameConfig::SetLevelOrder({LevelIDs::Ca});
  GameConfig::LevelOrderParser("");
  // The cast gives the null a pointer type, so the call is made with a const char* and not a bare
  // nullptr.
  GameConfig::LevelOrderParser(static_cast<const char*>(nullptr));
  GameConfig::LevelOrderParser(std::string_view());
  EXPECT_EQ(GameConfig::LevelOrder(), std::vector<LevelIDs>{LevelIDs::Ca});
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LevelOrderParserTest, LocalOrderFillsAnEmptyOrderWithItsSevenFrontMicroGames) {
  // The new world has no order yet, which is the condition for the local one to be used.
  GameConfig::LevelOrderParse();

  const std::vector<LevelIDs> order = GameConfig::LevelOrder();
  const std::vector<int> fronts = GameConfig::FrontMicroGameOrder();
  // Both sizes are asserted because the code below reads the first and last level and indexes
  // fronts by the positions of order.
  ASSERT_EQ(order.size(), 46u);
  ASSERT_EQ(fronts.size(), 46u);
  EXPECT_EQ(order.front(), LevelIDs::AHa);
  EXPECT_EQ(order.back(), LevelIDs::AJa);
  // The local order has no micro-game after any level.
  EXPECT_EQ(GameConfig::EndMicroGameOrder(), std::vector<int>(46, -1));

  std::vector<std::pair<LevelIDs, int>> withFront;
  // Collects the levels that have a front number, keeping their order, so both the pairs and their
  // sequence are compared.
  for (std::size_t i = 0; i < order.size(); ++i)
    if (fronts[i] != -1) withFront.emplace_back(order[i], fronts[i]);
  const std::vector<std::pair<LevelIDs, int>> expected{{LevelIDs::Ba, 1}, {LevelIDs::Wa, 4}, {LevelIDs::Ua, 6},
                                                       {LevelIDs::Da, 6}, {LevelIDs::Ea, 5}, {LevelIDs::Ha, 6},
                                                       {LevelIDs::Xa, 3}};
  EXPECT_EQ(withFront, expected);

  const std::string built = GameConfig::LocalLevelOrderParsedString();
  EXPECT_TRUE(built.starts_with(R"("AHa","Sa","Pa",)")) << built;
  // The text ends in two quotes, and the last level still parses as AJa because quotes at the
  // outer ends are dropped.
  EXPECT_TRUE(built.ends_with(R"(,"AGa","AJa"")")) << built;
  EXPECT_EQ(MismatchLogs(), 0);
}

TEST_F(LevelOrderParserTest, LocalOrderLeavesAParsedOrderAlone) {
  GameConfig::LevelOrderParser(R"("3Sa","Pa")");
  GameConfig::LevelOrderParse();
  EXPECT_EQ(GameConfig::LevelOrder(), (std::vector<LevelIDs>{LevelIDs::Sa, LevelIDs::Pa}));
  EXPECT_EQ(GameConfig::FrontMicroGameOrder(), (std::vector<int>{3, -1}));
  // The local text is built only when the local order is used, so here it stays unset.
  EXPECT_EQ(GameConfig::LocalLevelOrderParsedString(), "");
}

TEST_F(LevelOrderParserTest, AFailedRemoteOrderStillLeavesTheLocalFallback) {
  // "Zz" names no level, so the whole text is refused and the order stays empty. That lets the
  // next call fill in the 46 local levels.
  GameConfig::LevelOrderParser(R"("Sa","Zz")");
  GameConfig::LevelOrderParse();
  EXPECT_EQ(GameConfig::LevelOrder().size(), 46u);
}

}  // namespace
}  // namespace MiniGameSystem::GameData
