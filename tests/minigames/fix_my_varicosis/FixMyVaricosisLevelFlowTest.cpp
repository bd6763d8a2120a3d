// FixMyVaricosis in the game's real level flow: every variant plays the one
// scene and is won by touches with its two stages.
#include <gtest/gtest.h>

#include <vector>

#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

class FixMyVaricosisLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<GD::LevelIDs> {};

TEST_P(FixMyVaricosisLevelFlowTest, PlayedByTouchesTheVariantIsWonWithTwoStages) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::FixMyVaricosis, {GetParam()}));
  auto player = PlayerOf(GD::MiniGameTypes::FixMyVaricosis);
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{2});
  EXPECT_EQ(MoneyGained(), 100);
  EXPECT_EQ(LevelGained(), 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, FixMyVaricosisLevelFlowTest,
                         ::testing::Values(GD::LevelIDs::Ha, GD::LevelIDs::Hb, GD::LevelIDs::Hc));

}  // namespace
}  // namespace minigame_test
