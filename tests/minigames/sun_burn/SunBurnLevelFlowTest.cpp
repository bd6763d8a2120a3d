// SunBurn in the game's real level flow: its one level is won by touches,
// three stages reported and the two paid ones with the end-game score saved.
#include <gtest/gtest.h>

#include <vector>

#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

using SunBurnLevelFlowTest = LevelFlowTest;

TEST_F(SunBurnLevelFlowTest, PlayedByTouchesTheTreatmentIsWonWithThreeStages) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::SunBurn, {GD::LevelIDs::Fa}));
  auto player = PlayerOf(GD::MiniGameTypes::SunBurn);
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{3});
  EXPECT_EQ(MoneyGained(), 200);
  EXPECT_EQ(LevelGained(), 1);
}

}  // namespace
}  // namespace minigame_test
