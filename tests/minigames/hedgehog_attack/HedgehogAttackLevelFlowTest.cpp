// HedgehogAttack in the game's real level flow: every variant plays the one
// scene and is won by touches, with a stage after the spines and the foam.
#include <gtest/gtest.h>

#include <vector>

#include "app/autoplay/HedgehogAttackPlayer.h"
#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

class HedgehogAttackLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<GD::LevelIDs> {};

TEST_P(HedgehogAttackLevelFlowTest, PlayedByTouchesTheVariantIsWonWithTwoStages) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::HedgehogAttack, {GetParam()}));
  clinic::autoplay::HedgehogAttackPlayer player;
  ASSERT_TRUE(PlayToEnd(player)) << "phase " << static_cast<int>(player.CurrentPhase()) << " gave up "
                                 << player.GaveUp();
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{2});
  EXPECT_EQ(MoneyGained(), 100);
  EXPECT_EQ(LevelGained(), 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, HedgehogAttackLevelFlowTest,
                         ::testing::Values(GD::LevelIDs::AHa, GD::LevelIDs::AHb, GD::LevelIDs::AHc));

}  // namespace
}  // namespace minigame_test
