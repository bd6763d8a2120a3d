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
  EXPECT_TRUE(popupTimes.empty());
}

}  // namespace
}  // namespace stretch_er_test
