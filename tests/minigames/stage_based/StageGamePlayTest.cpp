// Each stage game on its own, played by its scripted player through touches:
// every stage is won, with the game's in-level money and its own finish
// delay (the host's longer reward feedback is not in this world).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/BabyDetectorPlayer.h"
#include "app/autoplay/FeverDropPlayer.h"
#include "app/autoplay/HandCleaningPlayer.h"
#include "app/autoplay/SyringePlayer.h"
#include "minigames/baby_detector/BabyDetectorTemplate.h"
#include "minigames/fever_drop/FeverDropTemplate.h"
#include "minigames/hand_cleaning/HandCleaningTemplate.h"
#include "minigames/syringe/SyringeTemplate.h"
#include "tests/minigames/stage_based/StageGameFixture.h"

namespace stage_test {
namespace {

// Runs four stage games from one table, a row holding what is needed to build a game and its
// player plus the money and finish delay to expect. The parameterised test starts the row's
// template, lets the player touch before each frame until it is done, then keeps stepping until
// the finish delay has run out. Its checks read the lists that the fixture's callbacks filled on
// the way. A further test on the plain fixture counts the squeezes of one game's player.
struct PlayCase {
  std::string name;
  MiniGameSystem::GameData::MiniGameTypes type;
  // Factories instead of ready objects: the rows are built at registration, before a test's world
  // exists, and parameters must be copyable, which a unique_ptr is not.
  std::function<engine::Prefab()> makeTemplate;
  std::function<std::unique_ptr<clinic::autoplay::PlayerFrame>()> makePlayer;
  // Gains in the order they are reported; an empty list means that no gain may be reported at all.
  std::vector<int> scored;
  float finishDelay;
};
// Found by GoogleTest through argument lookup, so a failing row shows its name instead of raw
// bytes.
void PrintTo(const PlayCase& c, std::ostream* out) { *out << c.name; }

class StageGamePlayTest : public StageGameTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(StageGamePlayTest, PlayedByTouchesEveryStageIsWon) {
  const PlayCase& c = GetParam();
  Start(c.type, c.makeTemplate());
  auto player = c.makePlayer();
  ASSERT_TRUE(PlayUntilDone(*player));
  EXPECT_FALSE(player->GaveUp());
  // The player can be done before the delay has run out, so frames go on without it. This has to
  // be an ASSERT, because the next checks read element 0.
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 5.0));
  EXPECT_EQ(scored, c.scored);
  // Both times are taken on frame steps, hence the tolerance: with a delay of 1.5, a finish asked
  // for at 20.0 must close between 19.98 + 1.5 and 20.02 + 1.5.
  EXPECT_NEAR(closingTimes[0] - finishTimes[0], c.finishDelay, 0.02);
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
}

TEST_F(StageGameTest, FourTapsEmptyTheGelBottle) {
  Start(MiniGameSystem::GameData::MiniGameTypes::BabyDetector, MiniGames::BabyDetector::BabyDetectorTemplate());
  clinic::autoplay::BabyDetectorPlayer player;
  ASSERT_TRUE(PlayUntilDone(player));
  EXPECT_EQ(player.Squeezes(), 4);
}

// The last argument names each test after its row, so row names must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Games, StageGamePlayTest,
    ::testing::Values(PlayCase{"FeverDrop",
                               MiniGameSystem::GameData::MiniGameTypes::FeverDrop,
                               [] { return MiniGames::FeverDrop::FeverDropTemplate(); },
                               [] { return std::make_unique<clinic::autoplay::FeverDropPlayer>(); },
                               {50, 50},
                               0.5f},
                      PlayCase{"BabyDetector",
                               MiniGameSystem::GameData::MiniGameTypes::BabyDetector,
                               [] { return MiniGames::BabyDetector::BabyDetectorTemplate(); },
                               [] { return std::make_unique<clinic::autoplay::BabyDetectorPlayer>(); },
                               {},
                               1.5f},
                      PlayCase{"HandCleaning",
                               MiniGameSystem::GameData::MiniGameTypes::HandWash,
                               [] { return MiniGames::HandCleaning::HandCleaningTemplate(); },
                               [] { return std::make_unique<clinic::autoplay::HandCleaningPlayer>(); },
                               {50, 50},
                               0.5f},
                      PlayCase{"Syringe",
                               MiniGameSystem::GameData::MiniGameTypes::Syringe,
                               [] { return MiniGames::Syringe::SyringeTemplate(); },
                               [] { return std::make_unique<clinic::autoplay::SyringePlayer>(); },
                               {},
                               0.5f}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace stage_test
