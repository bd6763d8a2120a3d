// --play: one mini-game or micro game alone, through the harness, played by the
// scripted player as the executable runs it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/Game.h"
#include "app/HarnessScene.h"
#include "app/autoplay/Autoplay.h"
#include "core/harness/MicroGameHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "tests/support/TempFiles.h"

namespace clinic {
namespace {

std::optional<std::string> PlayAlone(engine::World& world, Game& game, bool autoplay, int maxFrames) {
  std::optional<autoplay::Autoplay> player;
  if (autoplay) player.emplace(world, autoplay::AutoplaySettings{});
  for (int i = 0; i < maxFrames; ++i) {
    if (auto result = HarnessResult(world)) return result;
    if (player) player->Step();
    game.Step(1.0f / 60.0f);
  }
  return std::nullopt;
}

class HarnessPlayTest : public ::testing::TestWithParam<const char*> {
 protected:
  AppOptions Options(std::string play, int variant = 0) {
    AppOptions options;
    options.dataDir = dir.Path().string();
    options.play = std::move(play);
    options.variant = variant;
    return options;
  }
  testing::TempDir dir;
  engine::LogCapture log;
};

TEST_P(HarnessPlayTest, TheScriptedPlayerWinsABuiltMiniGameAlone) {
  engine::World world;
  Game game(world, Options(GetParam(), 1));
  ASSERT_TRUE(game.Boot());
  EXPECT_EQ(PlayAlone(world, game, true, 60 * 120), std::optional<std::string>("won"));
  EXPECT_EQ(log.Count("LevelManager:"), 0) << "no level flow";
}

INSTANTIATE_TEST_SUITE_P(BuiltGames, HarnessPlayTest,
                         ::testing::Values("BugTherapy", "AsistTheSurgeon", "EarWax", "ElectricityGrounding",
                                           "HospitalBed", "HyperTension", "NurseInterview",
                                           // the names the lice, ice and piercing games are also known by
                                           "HeadlouseCelaning", "IceHypothermia", "PiercingHero"));

TEST_F(HarnessPlayTest, ANameThatCannotBePlayedStopsTheBoot) {
  engine::World world;
  Game game(world, Options("NoSuchGame"));
  EXPECT_FALSE(game.Boot());
}

// The harness hands the micro game to the activation its base registers; it plays until that reports the close.
TEST_F(HarnessPlayTest, AMicroGameIsPlayedAloneUntilItCloses) {
  std::function<void(bool)> close;
  auto previous = MiniGameSystem::Harness::MicroGameHarness::SetActivation(
      [&close](engine::GameObject& root, MiniGameSystem::MiniGameManager*, std::function<void(bool)> onClosed) {
        root.SetActive(true);
        close = std::move(onClosed);
        return true;
      });
  engine::World world;
  Game game(world, Options("Toolset"));
  ASSERT_TRUE(game.Boot());
  EXPECT_EQ(PlayAlone(world, game, false, 10), std::nullopt);
  ASSERT_TRUE(close);
  close(false);
  EXPECT_EQ(PlayAlone(world, game, false, 10), std::optional<std::string>("closed"));
  MiniGameSystem::Harness::MicroGameHarness::SetActivation(std::move(previous));
}

// Every micro game, played alone as `--play <name> --autoplay` does, comes to an end: the harness
// has no rewarded video, so an asked ad does not come and the player declines the offer; one that
// stays open for a whole level closes when the harness's stand-in level ends.
TEST_F(HarnessPlayTest, EveryMicroGamePlayedAloneByTheScriptedPlayerEnds) {
  struct Run {
    const char* name;
    const char* outcome;
  };
  constexpr const char* Closed = "closed";
  constexpr const char* AtLevelEnd = "closed at the end of the stand-in level";
  for (const Run run :
       {Run{"LevelUpSystem", Closed}, Run{"MysteryBox", Closed}, Run{"RewardedObjectPopupItemRW", Closed},
        Run{"Spinner", Closed}, Run{"Chestroom", Closed}, Run{"Toolset", AtLevelEnd},
        Run{"ProgressionSystem", AtLevelEnd}, Run{"ChestroomKeySystem", AtLevelEnd}}) {
    engine::World world;
    Game game(world, Options(run.name));
    ASSERT_TRUE(game.Boot()) << run.name;
    EXPECT_EQ(PlayAlone(world, game, true, 60 * 90), std::optional<std::string>(run.outcome)) << run.name;
  }
}

}  // namespace
}  // namespace clinic
