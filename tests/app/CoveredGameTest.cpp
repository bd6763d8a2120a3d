// A rating request that opens as a level ends stays over the next level while it
// loads. The scripted player waits for it to go, as a person would: a press on
// the game under it lands on the request, and a drag from there moves nothing.
#include <gtest/gtest.h>

#include <string>

#include "app/Game.h"
#include "app/autoplay/Autoplay.h"
#include "core/managers/RateUsManager.h"
#include "platform/engine/World.h"
#include "platform/prefs/Preferences.h"
#include "tests/support/TempFiles.h"

namespace clinic {
namespace {

// BabyDetector's level, the level-up screen after it, the rating request at its end, then BugTherapy.
constexpr const char* LevelUpThenRatingConfig = R"({
  "LevelOrder": "\"1Ba\",\"Aa\"",
  "LevelUpSystemEnabled": "true",
  "LevelUpSystemGap": "1",
  "ShowRateUsAfterLevel": "0",
  "RateUsShowInEachXCall": "9999"
})";

TEST(CoveredGameTest, TheLevelAfterTheLevelUpScreenAndTheRatingRequestIsPlayedToAWin) {
  testing::TempDir dir;
  AppOptions options;
  options.dataDir = dir.Path().string();
  options.remoteConfig = (dir.Path() / "remote-config.json").string();
  testing::WriteFile(options.remoteConfig, LevelUpThenRatingConfig);
  engine::World world;
  Game game(world, options);
  ASSERT_TRUE(game.Boot());
  autoplay::Autoplay player(world, autoplay::AutoplaySettings{});
  for (int frame = 0; frame < 60 * 60 * 5 && player.CompletedLevels() < 2; ++frame) {
    player.Step();
    game.Step(1.0f / 60.0f);
  }
  EXPECT_GE(engine::Preferences::GetInt(std::string(MiniGameSystem::Managers::RateUsManager::AttemptCountKey), 0), 1)
      << "the rating request was offered";
  EXPECT_EQ(player.CompletedLevels(), 2);
  EXPECT_EQ(player.Won(), 2) << "BugTherapy, under the request while it loaded, was won too";
}

}  // namespace
}  // namespace clinic
