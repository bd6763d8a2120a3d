// DentalTomography in the game's real level flow: every variant plays the first
// level entry and is won by touches.
#include <gtest/gtest.h>

#include <vector>

#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

class DentalTomographyLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<GD::LevelIDs> {};

TEST_P(DentalTomographyLevelFlowTest, PlayedByTouchesTheVariantIsWonWithOneStage) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::DentalTomography, {GetParam()}));
  auto player = PlayerOf(GD::MiniGameTypes::DentalTomography);
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{1});
  EXPECT_EQ(MoneyGained(), 100) << "only the end-game score";
  EXPECT_EQ(LevelGained(), 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, DentalTomographyLevelFlowTest,
                         ::testing::Values(GD::LevelIDs::AKa, GD::LevelIDs::AKb, GD::LevelIDs::AKc));

}  // namespace
}  // namespace minigame_test
