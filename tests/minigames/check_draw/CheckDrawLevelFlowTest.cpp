// CheckDraw in the game's real level flow: every variant plays the first level
// entry and is won by touches.
#include <gtest/gtest.h>

#include <vector>

#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

class CheckDrawLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<GD::LevelIDs> {};

TEST_P(CheckDrawLevelFlowTest, PlayedByTouchesTheVariantIsWonWithOneStage) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::CheckDraw, {GetParam()}));
  auto player = PlayerOf(GD::MiniGameTypes::CheckDraw);
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{1});
  EXPECT_EQ(MoneyGained(), 100);
  EXPECT_EQ(LevelGained(), 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, CheckDrawLevelFlowTest,
                         ::testing::Values(GD::LevelIDs::AOa, GD::LevelIDs::AOb, GD::LevelIDs::AOc));

}  // namespace
}  // namespace minigame_test
