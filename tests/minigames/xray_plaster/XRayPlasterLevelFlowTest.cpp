// XRayPlaster in the game's real level flow: won by touches with its one
// stage, with the game panel's restart button hidden throughout.
#include <gtest/gtest.h>

#include <vector>

#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

TEST_F(LevelFlowTest, XRayPlasterPlayedByTouchesIsWonWithOneStageAndNoRestartButton) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::XRayPlaster, {GD::LevelIDs::Ea}));
  auto player = PlayerOf(GD::MiniGameTypes::XRayPlaster);
  bool restartShown = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        restartShown = restartShown || clinic::autoplay::PressableButtonAt(world, "RefreshButton").has_value();
        return player->Done();
      },
      60, player.get()));
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_FALSE(restartShown);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{1});
  EXPECT_EQ(MoneyGained(), 100);
  EXPECT_EQ(LevelGained(), 1);
}

}  // namespace
}  // namespace minigame_test
