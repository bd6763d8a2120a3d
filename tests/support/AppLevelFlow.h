#pragma once
// The game as a player meets it, for the level-flow tests of a mini-game: the
// app boots with a fresh data directory and a level order of the game's
// levels, the host loads and activates the template, frames are stepped with
// a scripted player looking and touching first, and popup buttons are pressed
// by touch. The fixture notes what the flow saw of each run: its stage reports
// and in-level scores in the order they came, and its finish delay.
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/GameTable.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/Player.h"
#include "core/config/GameConfig.h"
#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "core/gamedata/GameDataManager.h"
#include "core/managers/MiniGameFinishArray.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/ui/GamePanelFeedbackHandler.h"
#include "core/ui/GamePanelUI.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "tests/support/ButtonTap.h"
#include "tests/support/RunUntil.h"
#include "tests/support/TempFiles.h"

namespace clinic::testing {

class AppLevelFlowTest : public ::testing::Test {
 public:
  static constexpr float FrameTime = 1.0f / 60.0f;

 protected:
  using MiniGameTypes = MiniGameSystem::GameData::MiniGameTypes;
  using LevelIDs = MiniGameSystem::GameData::LevelIDs;

  TempDir dir;
  engine::LogCapture log;
  engine::World world;
  std::unique_ptr<clinic::Game> game;
  std::vector<MiniGameSystem::Managers::MiniGameFinishArray> finishes;  // MiniGameFinished, in order
  std::vector<bool> results;                                            // their success flags
  // Of the current run (a restart starts them again): "stage" for each stage report
  // and the amount of each in-level score, in the order they came.
  std::vector<std::string> reports;
  std::vector<int> scores;         // every in-level score, across runs
  std::vector<int> stagesAtClose;  // stages reported when each run started closing
  int starts = 0;                  // runs the host started
  double closeAskedAt = -1;
  double finishDelay = -1;  // unscaled seconds from the finish call to the delayed closing
  int moneyBefore = 0;
  int levelBefore = 0;

  // Boots the app on these levels only, so what it plays does not depend on which
  // other games are built. `beforeBoot` may register a template of its own.
  void Boot(std::vector<LevelIDs> order, const std::function<void()>& beforeBoot = {}) {
    clinic::AppOptions options;
    options.dataDir = dir.Path().string();
    MiniGameSystem::GameData::GameConfig::SetLevelOrder(std::move(order));
    if (beforeBoot) beforeBoot();
    game = std::make_unique<clinic::Game>(world, options);
    ASSERT_TRUE(game->Boot());
    WatchRuns();
  }

  // Boots on the game's levels; true once the host runs it.
  bool Boot(MiniGameTypes type, std::vector<LevelIDs> levels) {
    Boot(std::move(levels));
    if (!game || ::testing::Test::HasFatalFailure()) return false;
    const bool started = RunUntil([type] { return Running(type) != nullptr; }, 30);
    moneyBefore = Money();
    levelBefore = Level();
    return started;
  }

  static MiniGameSystem::MiniGameManager* Running(MiniGameTypes type) {
    MiniGameSystem::MiniGameManager* running =
        MiniGameSystem::Managers::MiniGameSystemManager::CurrentMiniGameManager();
    return running && running->GameType() == type ? running : nullptr;
  }

  // The game's own scripted player, as the autoplay picks it.
  static std::unique_ptr<autoplay::Player> PlayerOf(MiniGameTypes type) {
    const clinic::GameEntry* entry = clinic::FindGame(type);
    return entry ? entry->makePlayer() : nullptr;
  }

  // The game panel's money counter is switched off, so a won level closes after the
  // delay its game asks for and not after the counter's reward feedback.
  void WithoutScoreFeedback() {
    auto* panel = world.FindObjectOfType<MiniGameSystem::UI::Panels::GamePanelUI>();
    auto* counter = panel ? panel->PrimaryFeedbackHandler() : nullptr;
    ASSERT_NE(counter, nullptr) << "no money counter on the game panel";
    counter->SetEnabled(false);
  }

  // One frame: the player looks and touches, then the game steps.
  void Frame(autoplay::Player* player = nullptr) {
    if (player) player->Step(world);
    game->Step(FrameTime);
  }
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds, autoplay::Player* player = nullptr) {
    return clinic::testing::RunUntil(
        world, [&] { Frame(player); }, condition, maxSeconds);
  }
  void Run(double seconds, autoplay::Player* player = nullptr) {
    clinic::testing::RunFor(
        world, [&] { Frame(player); }, seconds);
  }
  // Plays the level to its end; true when the flow reported a result.
  bool PlayToEnd(autoplay::Player& player, double maxSeconds = 60) {
    return RunUntil([&] { return player.Done(); }, maxSeconds, &player) &&
           RunUntil([&] { return !results.empty(); }, 15);
  }

  // Presses the named button by touch once it can be pressed (a popup may still
  // be opening): down on its centre, held two frames, lifted. False (with a
  // failure) when no such button comes within `maxSeconds`.
  bool TapButton(std::string_view name, double maxSeconds = 5.0) {
    if (!RunUntil([&] { return autoplay::PressableButtonAt(world, name).has_value(); }, maxSeconds)) {
      ADD_FAILURE() << "no pressable " << name << " on screen";
      return false;
    }
    return TapPressableButton(world, name, [this] { Frame(); });
  }

  static int Money() { return MiniGameSystem::Managers::GameDataManager::Score(); }
  static int Level() { return MiniGameSystem::Managers::GameDataManager::CurrentLevel(); }
  int MoneyGained() const { return Money() - moneyBefore; }
  int LevelGained() const { return Level() - levelBefore; }

  // How often the event went to the cloud destination (each event is written
  // once per destination).
  int CountInAnalytics(std::string_view event) const {
    std::ifstream in(dir.Path() / "analytics.jsonl");
    const std::string key = "\"dest\":\"Cloud\",\"event\":\"" + std::string(event) + "\"";
    int count = 0;
    for (std::string line; std::getline(in, line);)
      if (line.find(key) != std::string::npos) ++count;
    return count;
  }

  // The "StageIndex" of each "GD_StageComplete" the cloud destination received.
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

 private:
  void WatchRuns() {
    namespace MGS = MiniGameSystem::Managers;
    MGS::MiniGameSystemManager::MiniGameStarted.Add([this](MiniGameTypes) {
      MiniGameSystem::MiniGameManager* running = MGS::MiniGameSystemManager::CurrentMiniGameManager();
      if (!running) return;
      ++starts;
      _stagesNoted = 0;
      reports.clear();
      // A stage report shows as the run's stage count: it is read at each gain and at the finish.
      running->Scored.Add(running, [this, running](int amount, const auto&) {
        NoteStages(*running);
        reports.push_back(std::to_string(amount));
        scores.push_back(amount);
      });
      running->ClosingMiniGameSequenceStarted.Add(running, [this, running](bool) {
        NoteStages(*running);
        stagesAtClose.push_back(running->StageIndex());
        closeAskedAt = world.Time().unscaledTime;
      });
      // A game may report its last stage after its finish call.
      running->DelayedClosingMiniGameSequenceStarted.Add(running, [this, running] {
        NoteStages(*running);
        finishDelay = world.Time().unscaledTime - closeAskedAt;
      });
    });
    MGS::MiniGameSystemManager::MiniGameFinished.Add([this](MiniGameTypes, const MGS::MiniGameFinishArray& finish) {
      finishes.push_back(finish);
      results.push_back(finish.IsSuccessful);
    });
  }
  void NoteStages(const MiniGameSystem::MiniGameManager& running) {
    for (; _stagesNoted < running.StageIndex(); ++_stagesNoted) reports.emplace_back("stage");
  }

  int _stagesNoted = 0;
};

}  // namespace clinic::testing
