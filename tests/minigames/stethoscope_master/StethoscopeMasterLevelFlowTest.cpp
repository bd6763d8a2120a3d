// StethoscopeMaster in the game's real level flow: every variant plays the one
// scene and is won by touches with its three stages.
#include <gtest/gtest.h>

#include <vector>

#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

class StethoscopeMasterLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<GD::LevelIDs> {};

TEST_P(StethoscopeMasterLevelFlowTest, PlayedByTouchesTheVariantIsWonWithThreeStages) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::StethoscopeMaster, {GetParam()}));
  auto player = PlayerOf(GD::MiniGameTypes::StethoscopeMaster);
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{3});
  EXPECT_EQ(MoneyGained(), 250);
  EXPECT_EQ(LevelGained(), 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, StethoscopeMasterLevelFlowTest,
                         ::testing::Values(GD::LevelIDs::Ca, GD::LevelIDs::Cb, GD::LevelIDs::Cc));

}  // namespace
}  // namespace minigame_test
