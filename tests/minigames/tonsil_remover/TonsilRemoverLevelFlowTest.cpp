// TonsilRemover in the game's real level flow: every variant plays the one
// scene and is won by touches, with a stage after the depressor and the laser.
#include <gtest/gtest.h>

#include <vector>

#include "app/autoplay/TonsilRemoverPlayer.h"
#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

class TonsilRemoverLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<GD::LevelIDs> {};

TEST_P(TonsilRemoverLevelFlowTest, PlayedByTouchesTheVariantIsWonWithTwoStages) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::TonsilRemover, {GetParam()}));
  clinic::autoplay::TonsilRemoverPlayer player;
  ASSERT_TRUE(PlayToEnd(player)) << "phase " << static_cast<int>(player.CurrentPhase()) << " gave up "
                                 << player.GaveUp();
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{2});
  EXPECT_EQ(MoneyGained(), 250);  // 50 + 50 + 50 and the end-game 100
  EXPECT_EQ(LevelGained(), 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, TonsilRemoverLevelFlowTest,
                         ::testing::Values(GD::LevelIDs::Sa, GD::LevelIDs::Sb, GD::LevelIDs::Sc));

}  // namespace
}  // namespace minigame_test
