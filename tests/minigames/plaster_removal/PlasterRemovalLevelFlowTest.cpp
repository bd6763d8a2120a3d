// PlasterRemoval in the game's real level flow: every variant plays the one
// scene and is won by touches with its one stage (the saw) before the hammer.
#include <gtest/gtest.h>

#include <vector>

#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

class PlasterRemovalLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<GD::LevelIDs> {};

TEST_P(PlasterRemovalLevelFlowTest, PlayedByTouchesTheVariantIsWonWithTheSawStage) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::PlasterRemoval, {GetParam()}));
  auto player = PlayerOf(GD::MiniGameTypes::PlasterRemoval);
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{1});
  EXPECT_EQ(MoneyGained(), 100);
  EXPECT_EQ(LevelGained(), 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, PlasterRemovalLevelFlowTest,
                         ::testing::Values(GD::LevelIDs::Wa, GD::LevelIDs::Wb, GD::LevelIDs::Wc));

}  // namespace
}  // namespace minigame_test
