// LabColorSort in the game's real level flow: every variant plays its own rack
// and is won by taps, with no stage and the end-game money.
#include <gtest/gtest.h>

#include <vector>

#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

class LabColorSortLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<GD::LevelIDs> {};

TEST_P(LabColorSortLevelFlowTest, PlayedByTapsTheVariantIsWonWithoutStages) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::LabColorSort, {GetParam()}));
  auto player = PlayerOf(GD::MiniGameTypes::LabColorSort);
  ASSERT_TRUE(PlayToEnd(*player, 90));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{0});
  EXPECT_EQ(MoneyGained(), 100);
  EXPECT_EQ(LevelGained(), 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, LabColorSortLevelFlowTest,
                         ::testing::Values(GD::LevelIDs::ASa, GD::LevelIDs::ASb, GD::LevelIDs::ASc));

}  // namespace
}  // namespace minigame_test
