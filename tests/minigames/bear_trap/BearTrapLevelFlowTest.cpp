// BearTrap in the game's real level flow, each variant played to a win by touches.
#include <gtest/gtest.h>

#include <vector>

#include "core/feedback/VibrationManager.h"
#include "platform/sdk/haptics/Haptics.h"
#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

class BearTrapLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<GD::LevelIDs> {};

TEST_P(BearTrapLevelFlowTest, PlayedByTouchesTheVariantIsWonWithTwoStagesAndASuccessHaptic) {
  // The level list holds just the variant under test, so one win ends the flow and the vectors
  // below have a single entry.
  ASSERT_TRUE(Boot(GD::MiniGameTypes::BearTrap, {GetParam()}));
  auto player = PlayerOf(GD::MiniGameTypes::BearTrap);
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_EQ(results, std::vector<bool>{true});
  // The number of stages is the one noted when the level closed, so stages counted later can't
  // hide a missing one.
  EXPECT_EQ(stagesAtClose, std::vector<int>{2});
  EXPECT_EQ(MoneyGained(), 100) << "only the end-game score";
  // The recorder covers the whole run, and one success pattern anywhere in it is enough.
  const auto patterns = world.Get<engine::sdk::Haptics>().Recorder().Patterns();
  EXPECT_NE(std::find(patterns.begin(), patterns.end(), engine::sdk::HapticTypes::Success), patterns.end());
}

// Each variant boots its own flow, so a failure names the variant and does not stop the others.
INSTANTIATE_TEST_SUITE_P(Variants, BearTrapLevelFlowTest,
                         ::testing::Values(GD::LevelIDs::AJa, GD::LevelIDs::AJb, GD::LevelIDs::AJc));

}  // namespace
}  // namespace minigame_test
