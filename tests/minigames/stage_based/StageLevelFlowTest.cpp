// The stage games inside the game's real level flow: the app boots with a fresh
// data directory and a level order of one game, the host loads its template,
// and the game's scripted player wins it by touches. One row per game: its
// stage reports and in-level money in the order they came, its finish delay,
// and the stage events the analytics file received.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/GameTable.h"
#include "core/config/GameConfig.h"
#include "core/config/LevelIDs.h"
#include "core/gamedata/GameDataManager.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGameScreens.h"
#include "core/ui/GamePanelUI.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/tween/Tween.h"
#include "tests/support/ButtonTap.h"
#include "tests/support/RunUntil.h"
#include "tests/support/TempFiles.h"

namespace stage_test {
namespace {

namespace MGS = MiniGameSystem::Managers;
namespace GD = MiniGameSystem::GameData;

constexpr float FrameTime = 1.0f / 60.0f;

struct WinCase {
  std::string name;
  GD::LevelIDs level;
  GD::MiniGameTypes type;
  std::string root;  // the scene's root object
  // "stage" for each stage report, "score N" for each in-level gain, in order.
  std::vector<std::string> reports;
  float finishDelay;
  // The "StageIndex" of each stage event: one per stage but the last.
  std::vector<std::string> stageEvents{"0", "1"};
  // When the restart test restarts; none: at the first report.
  std::function<bool(engine::World&)> restartWhen{};
  // Seconds after that restart in which nothing may finish (what the old run had pending).
  double quietAfterRestart = 0;
};

void PrintTo(const WinCase& c, std::ostream* out) { *out << c.name; }

class StageLevelFlowTest : public ::testing::TestWithParam<WinCase> {
 protected:
  clinic::testing::TempDir dir;
  engine::World world;
  std::unique_ptr<clinic::Game> game;
  std::vector<std::string> reports;
  std::vector<MGS::MiniGameFinishArray> finishes;
  int stagesSeen = 0;
  double finishAskedAt = 0;
  double finishDelay = -1;
  int starts = 0;

  void Boot(GD::LevelIDs level) {
    clinic::AppOptions options;
    options.dataDir = dir.Path().string();
    GD::GameConfig::SetLevelOrder({level});
    game = std::make_unique<clinic::Game>(world, options);
    ASSERT_TRUE(game->Boot());
    MGS::MiniGameSystemManager::MiniGameStarted.Add([this](GD::MiniGameTypes) {
      MiniGameSystem::MiniGameManager* running = MGS::MiniGameSystemManager::CurrentMiniGameManager();
      if (!running) return;
      ++starts;
      stagesSeen = 0;
      reports.clear();
      // Stage reports show as the run's stage count; read it at each gain and at the finish.
      running->Scored.Add(running, [this, running](int amount, const auto&) {
        NoteStages(*running);
        reports.push_back("score " + std::to_string(amount));
      });
      running->ClosingMiniGameSequenceStarted.Add(running, [this, running](bool) {
        NoteStages(*running);
        finishAskedAt = world.Time().unscaledTime;
      });
      running->DelayedClosingMiniGameSequenceStarted.Add(
          running, [this] { finishDelay = world.Time().unscaledTime - finishAskedAt; });
    });
    MGS::MiniGameSystemManager::MiniGameFinished.Add(
        [this](GD::MiniGameTypes, const MGS::MiniGameFinishArray& finish) { finishes.push_back(finish); });
  }

  void NoteStages(const MiniGameSystem::MiniGameManager& running) {
    for (; stagesSeen < running.StageIndex(); ++stagesSeen) reports.push_back("stage");
  }

  void Frame(clinic::autoplay::Player* player) {
    if (player) player->Step(world);
    game->Step(FrameTime);
  }
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds, clinic::autoplay::Player* player) {
    return clinic::testing::RunUntil(
        world, [&] { Frame(player); }, condition, maxSeconds);
  }

  // The "StageIndex" of each "GD_StageComplete" the cloud destination of the app's analytics file received.
  // The cloud keeps only "m_" parameters as numbers: the index comes as text.
  std::vector<std::string> StageEventsInAnalytics() const {
    std::ifstream file(dir.Path() / "analytics.jsonl");
    std::vector<std::string> stages;
    for (std::string line; std::getline(file, line);) {
      const auto json = nlohmann::json::parse(line, nullptr, false);
      if (json.is_discarded() || json.value("dest", "") != "Cloud" || json.value("event", "") != "GD_StageComplete")
        continue;
      stages.push_back(json["params"].value("StageIndex", ""));
    }
    return stages;
  }
};

TEST_P(StageLevelFlowTest, TheScriptedPlayerWinsWithTheGamesReportsAndFinishDelay) {
  const WinCase& c = GetParam();
  Boot(c.level);
  const clinic::GameEntry* entry = clinic::FindGame(c.type);
  ASSERT_NE(entry, nullptr) << "not in the table of games";
  auto player = entry->makePlayer();
  ASSERT_TRUE(RunUntil([&] { return world.Find(c.root) != nullptr; }, 20.0, nullptr)) << "never started";
  const int moneyBefore = MGS::GameDataManager::Score();
  ASSERT_TRUE(RunUntil([&] { return !finishes.empty(); }, 120.0, player.get()));

  EXPECT_TRUE(finishes[0].IsSuccessful);
  EXPECT_EQ(reports, c.reports);
  // The host lets a won level's reward feedback play out when that is longer than the game's delay.
  const float feedback = MiniGameSystem::MiniGameScreens::PositiveImageParticleFeedbackAnimationLength().value_or(0);
  EXPECT_NEAR(finishDelay, std::max(c.finishDelay, feedback - MiniGameSystem::MiniGameManager::FeedbackOverlap), 0.02);
  int money = 0;
  for (const std::string& r : c.reports)
    if (r.rfind("score ", 0) == 0) money += std::stoi(r.substr(6));
  EXPECT_EQ(MGS::GameDataManager::Score() - moneyBefore, money);
  EXPECT_EQ(MGS::GameDataManager::CurrentLevel(), 1) << "the won level is saved as passed";
  EXPECT_EQ(StageEventsInAnalytics(), c.stageEvents);
}

// A restart from the game panel in the middle of the second stage: the new run
// starts from the first stage, and nothing the old run had scheduled reports.
TEST_P(StageLevelFlowTest, ARestartStartsAFreshRunAndTheOldOneReportsNothingMore) {
  const WinCase& c = GetParam();
  Boot(c.level);
  auto player = clinic::FindGame(c.type)->makePlayer();
  ASSERT_TRUE(RunUntil([&] { return world.Find(c.root) != nullptr; }, 20.0, nullptr));
  // A game that reports nothing before its end is restarted once it is in play, or when its row says.
  const double inPlayAt = world.Time().unscaledTime + 3.0;
  const auto restartNow = [&] {
    if (c.restartWhen) return c.restartWhen(world);
    return stagesSeen > 0 || !reports.empty() || (c.reports.empty() && world.Time().unscaledTime >= inPlayAt);
  };
  ASSERT_TRUE(RunUntil(restartNow, 60.0, player.get()));
  // Whatever the old run scheduled: the next stage's start, its tools' delayed calls.
  ASSERT_TRUE(clinic::testing::TapPressableButton(world, "RefreshButton", [&] { Frame(player.get()); }));
  ASSERT_TRUE(RunUntil([&] { return starts == 2; }, 10.0, player.get()));
  if (c.quietAfterRestart > 0) {
    RunUntil([] { return false; }, c.quietAfterRestart, nullptr);
    EXPECT_TRUE(finishes.empty()) << "the old run's pending finish came through";
  }
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(MGS::MiniGameSystemManager::CurrentMiniGameManager()->StageIndex(), 0);

  auto fresh = clinic::FindGame(c.type)->makePlayer();
  ASSERT_TRUE(RunUntil([&] { return !finishes.empty(); }, 120.0, fresh.get()));
  EXPECT_TRUE(finishes[0].IsSuccessful);
  EXPECT_EQ(reports, c.reports) << "the new run reports as a first run";
}

INSTANTIATE_TEST_SUITE_P(
    Wins, StageLevelFlowTest,
    ::testing::Values(
        WinCase{"FeverDrop",
                GD::LevelIDs::Ia,
                GD::MiniGameTypes::FeverDrop,
                "FeverDrop",
                {"stage", "score 50", "stage", "score 50"},
                0.5f},
        WinCase{"BabyDetector",
                GD::LevelIDs::Ba,
                GD::MiniGameTypes::BabyDetector,
                "BabyDetector",
                {"stage", "stage"},
                1.5f},
        WinCase{"HandCleaning",
                GD::LevelIDs::AFa,
                GD::MiniGameTypes::HandWash,
                "HandCleaning",
                {"score 50", "stage", "score 50", "stage"},
                0.5f},
        WinCase{"Syringe",
                GD::LevelIDs::Na,
                GD::MiniGameTypes::Syringe,
                "Syringe",
                {"stage", "stage", "stage"},
                0.5f,
                {"0", "1", "2"}},
        WinCase{"Reflex", GD::LevelIDs::Ra, GD::MiniGameTypes::Reflex, "Reflex", {"stage", "score 100"}, 0.5f, {"0"}},
        WinCase{"MoneyMagnet", GD::LevelIDs::Za, GD::MiniGameTypes::MagnetCoin, "MoneyMagnet", {}, 0.5f, {}},
        // No stages and no money; restarted while the win animation plays,
        // with the picker's finish still pending.
        WinCase{"PlasterPuzzle",
                GD::LevelIDs::AMa,
                GD::MiniGameTypes::PlasterPuzzle,
                "PlasterPuzzle",
                {},
                0.5f,
                {},
                [](engine::World& world) {
                  const engine::GameObject* patient = world.Find("Patient");
                  const auto* man = patient ? patient->GetComponent<engine::Animator>() : nullptr;
                  return man && man->GetCurrentAnimatorStateInfo(0).IsName("Win");
                },
                2.5}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace stage_test
