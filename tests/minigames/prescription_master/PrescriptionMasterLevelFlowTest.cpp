// PrescriptionMaster in the game's real level flow: every variant plays the one
// scene and is won by touches, each of its two pages paid and reported.
#include <gtest/gtest.h>

#include <vector>

#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

class PrescriptionMasterLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<GD::LevelIDs> {};

TEST_P(PrescriptionMasterLevelFlowTest, PlayedByTouchesTheVariantIsWonWithTwoPaidPages) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::Prescription, {GetParam()}));
  auto player = PlayerOf(GD::MiniGameTypes::Prescription);
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{2});
  EXPECT_EQ(MoneyGained(), 160);
  EXPECT_EQ(LevelGained(), 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, PrescriptionMasterLevelFlowTest,
                         ::testing::Values(GD::LevelIDs::AIa, GD::LevelIDs::AIb, GD::LevelIDs::AIc));

}  // namespace
}  // namespace minigame_test
