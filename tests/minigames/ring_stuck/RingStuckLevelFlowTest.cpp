// RingStuck in the game's real level flow: every variant plays the one scene
// and is won by touches, with two paid stages.
#include <gtest/gtest.h>

#include <vector>

#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

class RingStuckLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<GD::LevelIDs> {};

TEST_P(RingStuckLevelFlowTest, PlayedByTouchesTheVariantIsWonWithTwoPaidStages) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::RingStuck, {GetParam()}));
  auto player = PlayerOf(GD::MiniGameTypes::RingStuck);
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{2});
  EXPECT_EQ(MoneyGained(), 160);
  EXPECT_EQ(LevelGained(), 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, RingStuckLevelFlowTest,
                         ::testing::Values(GD::LevelIDs::ANa, GD::LevelIDs::ANb, GD::LevelIDs::ANc));

}  // namespace
}  // namespace minigame_test
