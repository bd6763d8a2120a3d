// WhoBitMe in the game's real level flow: every variant played to a win by
// touches, with three stages, the two stage scores and the end-game money.
#include <gtest/gtest.h>

#include <vector>

#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

class WhoBitMeLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<GD::LevelIDs> {};

TEST_P(WhoBitMeLevelFlowTest, PlayedByTouchesTheVariantIsWonWithThreeStages) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::WhoBitMe, {GetParam()}));
  auto player = PlayerOf(GD::MiniGameTypes::WhoBitMe);
  ASSERT_TRUE(PlayToEnd(*player, 90));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{3});
  EXPECT_EQ(MoneyGained(), 200) << "50 for each of the first two stages and the end-game 100";
  EXPECT_EQ(LevelGained(), 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, WhoBitMeLevelFlowTest,
                         ::testing::Values(GD::LevelIDs::Ta, GD::LevelIDs::Tb, GD::LevelIDs::Tc));

}  // namespace
}  // namespace minigame_test
