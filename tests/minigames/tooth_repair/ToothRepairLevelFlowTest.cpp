// ToothRepair in the game's real level flow: its level is won by touches with
// its two stages.
#include <gtest/gtest.h>

#include <vector>

#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

using ToothRepairLevelFlowTest = LevelFlowTest;

TEST_F(ToothRepairLevelFlowTest, PlayedByTouchesTheLevelIsWonWithTwoStages) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::ToothRepair, {GD::LevelIDs::Ua}));
  auto player = PlayerOf(GD::MiniGameTypes::ToothRepair);
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{2});
  EXPECT_EQ(MoneyGained(), 100);
  EXPECT_EQ(LevelGained(), 1);
}

}  // namespace
}  // namespace minigame_test
