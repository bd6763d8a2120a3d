// The table of scripted wins: each game booted in the app with a fresh data
// directory and its own levels first, played by its scripted player through
// touches inside the real level flow, to a win with its stage reports, its
// in-level scores in order, its finish delay and its analytics.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameTable.h"
#include "app/autoplay/Autoplay.h"
#include "core/config/LevelIDs.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/minigame/MiniGameManager.h"
#include "platform/engine/World.h"
#include "tests/support/AppLevelFlow.h"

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

class ScriptedWinsTest : public clinic::testing::AppLevelFlowTest, public ::testing::WithParamInterface<Row> {
 protected:
  std::vector<int> stagesAtFinish;
  std::vector<int> scores;
  double finishAskedAt = 0;
  double finishDelay = -1;

  void SetUp() override {
    Boot(GetParam().levels);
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
  // The app's own autoplay: the game's player, and popups pressed by touch.
  clinic::autoplay::Autoplay autoplay(world, {});
  ASSERT_TRUE(RunUntil(
      [&] {
        autoplay.Step();
        return autoplay.CompletedLevels() > 0;
      },
      90.0))
      << "no end within 90 s" << (log.Contains("giving up") ? "; the player gave up" : "");
  ASSERT_EQ(autoplay.Won(), 1);
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_TRUE(finishes[0].IsSuccessful);
  EXPECT_EQ(stagesAtFinish, (std::vector<int>{row.stages}));
  EXPECT_EQ(scores, row.scores);
  EXPECT_GE(finishDelay, row.finishDelay - 1e-4);
  EXPECT_EQ(Level(), 1) << "the won level is saved as passed";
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
