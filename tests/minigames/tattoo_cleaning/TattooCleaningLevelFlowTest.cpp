// TattooCleaning in the game's real level flow: every variant plays the one
// scene and is won by touches, with a stage after the foam and the rubbing.
#include <gtest/gtest.h>

#include <vector>

#include "app/autoplay/TattooCleaningPlayer.h"
#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

class TattooCleaningLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<GD::LevelIDs> {};

TEST_P(TattooCleaningLevelFlowTest, PlayedByTouchesTheVariantIsWonWithTwoStages) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::TattooCleaning, {GetParam()}));
  clinic::autoplay::TattooCleaningPlayer player;
  ASSERT_TRUE(PlayToEnd(player)) << "phase " << static_cast<int>(player.CurrentPhase()) << " gave up "
                                 << player.GaveUp();
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{2});
  EXPECT_EQ(MoneyGained(), 100);  // the end-game score only
  EXPECT_EQ(LevelGained(), 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, TattooCleaningLevelFlowTest,
                         ::testing::Values(GD::LevelIDs::Ma, GD::LevelIDs::Mb, GD::LevelIDs::Mc));

}  // namespace
}  // namespace minigame_test
