// HandCleaning played by touches: the scripted player wins the three stages.
#include <gtest/gtest.h>

#include "app/autoplay/HandCleaningPlayer.h"
#include "minigames/hand_cleaning/HandCleaningTemplate.h"
#include "tests/minigames/stage_based/StageGameFixture.h"

namespace stage_test {
namespace {

namespace HC = MiniGames::HandCleaning;
using Player = clinic::autoplay::HandCleaningPlayer;

class HandCleaningTest : public StageGameTest {};

TEST_F(HandCleaningTest, PlayedByTouchesAllThreeStagesAreWon) {
  Start(HC::HandCleaningTemplate());
  Player player;
  // The message names the phase the player stood in, so a failure shows which part of the game
  // could not be won by touch.
  ASSERT_TRUE(PlayUntilDone(player)) << "stuck in " << Player::PhaseName(player.CurrentPhase());
  EXPECT_FALSE(player.GaveUp()) << Player::PhaseName(player.CurrentPhase());
  // This has to be an ASSERT, because closingTimes[0] is read below and an empty vector has no
  // such element.
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 5.0));
  EXPECT_EQ(scored, (std::vector<int>{50, 50}));
  EXPECT_NEAR(closingTimes[0] - finishTimes[0], 0.5, 0.02);
}

}  // namespace
}  // namespace stage_test
