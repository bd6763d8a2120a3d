// The scripted player's run down the corridor, through touches only.
#include <gtest/gtest.h>

#include "tests/minigames/stretch_er/StretchERFixture.h"

namespace stretch_er_test {
namespace {

TEST_F(StretchERTest, TheScriptedPlayerSteersPastEveryObstacleAndWins) {
  StartGame();
  clinic::autoplay::StretchERPlayer player;
  ASSERT_TRUE(PlayUntilDone(player, 40));
  EXPECT_FALSE(player.GaveUp());
  EXPECT_TRUE(Plays(Names::Doctor, "Win"));
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 5));
  EXPECT_EQ(closingTimes.size(), 1u);
  EXPECT_FALSE(log.Contains(SecondChanceAsked));
  EXPECT_EQ(PatternCount(engine::sdk::HapticTypes::HeavyImpact), 0);
  // The serums on its way refilled the bag.
  EXPECT_GE(PatternCount(engine::sdk::HapticTypes::MediumImpact), 1);
}

}  // namespace
}  // namespace stretch_er_test
