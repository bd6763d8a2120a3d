// SerumCreation in the game's real level flow: every variant plays the same
// table and is won by touches, with no stages and only the end-game score.
#include <gtest/gtest.h>

#include <vector>

#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

class SerumCreationLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<GD::LevelIDs> {};

TEST_P(SerumCreationLevelFlowTest, PlayedByTouchesTheVariantIsWonWithoutStages) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::SerumCreation, {GetParam()}));
  auto player = PlayerOf(GD::MiniGameTypes::SerumCreation);
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{0});
  EXPECT_EQ(MoneyGained(), 100);
  EXPECT_EQ(LevelGained(), 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, SerumCreationLevelFlowTest,
                         ::testing::Values(GD::LevelIDs::AQa, GD::LevelIDs::AQb, GD::LevelIDs::AQc));

}  // namespace
}  // namespace minigame_test
