// The table of scripted wins: each game booted in the app with a fresh data
// directory and its own levels first, played by its scripted player through
// touches inside the real level flow, to a win with its stage reports, its
// in-level scores in order, its finish delay and its analytics.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/GameTable.h"
#include "app/autoplay/Autoplay.h"
#include "core/config/GameConfig.h"
#include "core/config/LevelIDs.h"
#include "core/gamedata/GameDataManager.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/minigame/MiniGameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "tests/support/TempFiles.h"

namespace scripted_wins_test {
namespace {

namespace MGS = MiniGameSystem::Managers;
namespace GD = MiniGameSystem::GameData;

struct Row {
  GD::MiniGameTypes type;
  std::vector<GD::LevelIDs> levels;  // the order played: the game's first variant leads
  int stages;
  std::vector<int> scores;  // in-level scores in order, the end score last
  float finishDelay;        // what the game asks of the base (the base may lengthen a win)
};

std::ostream& operator<<(std::ostream& out, const Row& row) { return out << GD::ToString(row.type); }

class ScriptedWinsTest : public ::testing::TestWithParam<Row> {
 protected:
  clinic::testing::TempDir dir;
  engine::LogCapture log;
  engine::World world;
  std::unique_ptr<clinic::Game> game;
  std::vector<int> stagesAtFinish;
  std::vector<int> scores;
  std::vector<bool> results;
  double finishAskedAt = 0;
  double finishDelay = -1;

  void SetUp() override {
    clinic::AppOptions options;
    options.dataDir = dir.Path().string();
    GD::GameConfig::SetLevelOrder(GetParam().levels);
    game = std::make_unique<clinic::Game>(world, options);
    ASSERT_TRUE(game->Boot());
    MGS::MiniGameSystemManager::MiniGameStarted.Add([this](GD::MiniGameTypes) {
      MiniGameSystem::MiniGameManager* running = MGS::MiniGameSystemManager::CurrentMiniGameManager();
      if (!running) return;
      running->Scored.Add(running, [this](int amount, const auto&) { scores.push_back(amount); });
      running->ClosingMiniGameSequenceStarted.Add(running, [this, running](bool) {
        stagesAtFinish.push_back(running->StageIndex());
        finishAskedAt = world.Time().unscaledTime;
      });
      running->DelayedClosingMiniGameSequenceStarted.Add(
          running, [this] { finishDelay = world.Time().unscaledTime - finishAskedAt; });
    });
    MGS::MiniGameSystemManager::MiniGameFinished.Add(
        [this](GD::MiniGameTypes, const MGS::MiniGameFinishArray& finish) { results.push_back(finish.IsSuccessful); });
  }

  int CountInAnalytics(std::string_view event) const {
    // Each event is written once per destination: the cloud one counts.
    std::ifstream in(dir.Path() / "analytics.jsonl");
    const std::string key = "\"dest\":\"Cloud\",\"event\":\"" + std::string(event) + "\"";
    int count = 0;
    for (std::string line; std::getline(in, line);)
      if (line.find(key) != std::string::npos) ++count;
    return count;
  }
};

TEST_P(ScriptedWinsTest, TheScriptedPlayerWinsTheGamesFirstLevelByTouches) {
  const Row& row = GetParam();
  ASSERT_NE(clinic::FindGame(row.type), nullptr) << "in the table of games";
  clinic::autoplay::Autoplay autoplay(world, {});
  for (int frame = 0; frame < 60 * 90 && autoplay.CompletedLevels() == 0; ++frame) {
    autoplay.Step();
    game->Step(1.0f / 60.0f);
  }
  ASSERT_EQ(autoplay.Won(), 1) << "no win within 90 s" << (log.Contains("giving up") ? "; the player gave up" : "");
  ASSERT_EQ(results, (std::vector<bool>{true}));
  EXPECT_EQ(stagesAtFinish, (std::vector<int>{row.stages}));
  EXPECT_EQ(scores, row.scores);
  EXPECT_GE(finishDelay, row.finishDelay - 1e-4);
  EXPECT_EQ(MGS::GameDataManager::CurrentLevel(), 1) << "the won level is saved as passed";
  EXPECT_EQ(CountInAnalytics("GD_StageComplete"), row.stages);
  EXPECT_EQ(CountInAnalytics("GD_LevelComplete"), 1);
}

using L = GD::LevelIDs;
INSTANTIATE_TEST_SUITE_P(
    FirstSet, ScriptedWinsTest,
    ::testing::Values(Row{GD::MiniGameTypes::EarWax, {L::Ja, L::Jb}, 0, {100}, 0.01f},
                      Row{GD::MiniGameTypes::ElectricityGrounding, {L::APa, L::APb}, 2, {100}, 0.01f}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(GD::ToString(info.param.type)); });

}  // namespace
}  // namespace scripted_wins_test
