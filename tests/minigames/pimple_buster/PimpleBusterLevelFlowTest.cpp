// PimpleBuster in the game's real level flow: every variant is won by touches
// with its one stage and the level's money.
#include <gtest/gtest.h>

#include <vector>

#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

class PimpleBusterLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<GD::LevelIDs> {};

TEST_P(PimpleBusterLevelFlowTest, PlayedByTouchesTheVariantIsWonWithOneStage) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::PimpleBuster, {GetParam()}));
  auto player = PlayerOf(GD::MiniGameTypes::PimpleBuster);
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{1});
  EXPECT_EQ(MoneyGained(), 100);
  EXPECT_EQ(LevelGained(), 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, PimpleBusterLevelFlowTest,
                         ::testing::Values(GD::LevelIDs::Da, GD::LevelIDs::Db, GD::LevelIDs::Dc));

}  // namespace
}  // namespace minigame_test
