// The scripted player frees the main stretcher's way and takes it out, by taps.
#include <gtest/gtest.h>

#include "tests/minigames/stretcher_rescue/StretcherRescueFixture.h"

namespace stretcher_rescue_test {
namespace {

TEST_F(StretcherRescueTest, TheScriptedPlayerClearsTheWayAndTheMainStretcherLeaves) {
  StartGame();
  clinic::autoplay::StretcherRescuePlayer player;
  ASSERT_TRUE(PlayUntilDone(player, 30));
  EXPECT_FALSE(player.GaveUp());
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 10));
  EXPECT_EQ(scored, (std::vector<int>{150, 100}));
}

}  // namespace
}  // namespace stretcher_rescue_test
