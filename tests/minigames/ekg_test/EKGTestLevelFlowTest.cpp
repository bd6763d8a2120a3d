// EKGtest in the game's real level flow: every level plays the same scene and is
// won by touches, with no stage reported.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/QualitySettings.h"
#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

class EKGTestLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<GD::LevelIDs> {};

TEST_P(EKGTestLevelFlowTest, PlayedByTouchesTheLevelIsWonWithoutStages) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::EKGTest, {GetParam()}));
  auto player = PlayerOf(GD::MiniGameTypes::EKGTest);
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{0});
  EXPECT_EQ(MoneyGained(), 100) << "only the end-game score";
  EXPECT_EQ(world.Get<engine::QualityState>().skinWeights, engine::SkinWeights::TwoBones)
      << "the skinning quality is back after the level";
}

INSTANTIATE_TEST_SUITE_P(Variants, EKGTestLevelFlowTest,
                         ::testing::Values(GD::LevelIDs::Pa, GD::LevelIDs::Pb, GD::LevelIDs::Pc));

}  // namespace
}  // namespace minigame_test
