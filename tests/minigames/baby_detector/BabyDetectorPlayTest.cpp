// BabyDetector played by touches: the scripted player wins the three stages.
#include <gtest/gtest.h>

#include "app/autoplay/BabyDetectorPlayer.h"
#include "minigames/baby_detector/BabyDetectorTemplate.h"
#include "tests/minigames/stage_based/StageGameFixture.h"

namespace stage_test {
namespace {

namespace BD = MiniGames::BabyDetector;
using Player = clinic::autoplay::BabyDetectorPlayer;

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class BabyDetectorTest : public StageGameTest {};

TEST_F(BabyDetectorTest, PlayedByTouchesAllThreeStagesAreWon) {
  Start(BD::BabyDetectorTemplate());
  Player player;
  ASSERT_TRUE(PlayUntilDone(player)) << "stuck in " << Player::PhaseName(player.CurrentPhase());
  EXPECT_FALSE(player.GaveUp()) << Player::PhaseName(player.CurrentPhase());
  // Winning and closing are separate moments: the closing follows the finish by 1.5 s, so the test
  // has to keep running after the player is done.
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 5.0));
  EXPECT_EQ(player.Squeezes(), 4);
  // This win reports no score to the base.
  EXPECT_TRUE(scored.empty());
  EXPECT_NEAR(closingTimes[0] - finishTimes[0], 1.5, 0.02);
}

}  // namespace
}  // namespace stage_test
