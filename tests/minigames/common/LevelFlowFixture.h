#pragma once
// A mini-game inside the game's real level flow: the app boots with a fresh
// data directory and a level order of one game's levels, the host loads the
// game's template from the table of games and activates it, and the game's
// scripted player plays through touches. The fixture notes what the flow saw:
// stages reported, in-level scores in order, and the finish delay.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "app/GameTable.h"
#include "app/autoplay/Player.h"
#include "core/config/GameConfig.h"
#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "core/gamedata/GameDataManager.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/minigame/MiniGameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "tests/support/ButtonTap.h"
#include "tests/support/TempFiles.h"

namespace minigame_test {

namespace MGS = MiniGameSystem::Managers;
namespace GD = MiniGameSystem::GameData;

class LevelFlowTest : public ::testing::Test {
 protected:
  static constexpr float FrameTime = 1.0f / 60.0f;

  clinic::testing::TempDir dir;
  engine::LogCapture log;
  engine::World world;
  std::unique_ptr<clinic::Game> game;
  std::vector<bool> results;       // MiniGameFinished, in order
  std::vector<int> scores;         // Scored amounts of the running game, in order
  std::vector<int> stagesAtClose;  // stages reported when each run started closing
  double closeAskedAt = -1;
  double finishDelay = -1;  // unscaled seconds from the finish call to the delayed closing
  int moneyBefore = 0;
  int levelBefore = 0;

  // Boots with the given levels as the level order; true once the game is on screen.
  bool Boot(GD::MiniGameTypes type, std::vector<GD::LevelIDs> levels) {
    clinic::AppOptions options;
    options.dataDir = dir.Path().string();
    GD::GameConfig::SetLevelOrder(std::move(levels));
    game = std::make_unique<clinic::Game>(world, options);
    if (!game->Boot()) return false;
    MGS::MiniGameSystemManager::MiniGameStarted.Add([this](GD::MiniGameTypes) {
      MiniGameSystem::MiniGameManager* running = MGS::MiniGameSystemManager::CurrentMiniGameManager();
      if (!running) return;
      running->Scored.Add(running, [this](int amount, const auto&) { scores.push_back(amount); });
      running->ClosingMiniGameSequenceStarted.Add(running, [this, running](bool) {
        stagesAtClose.push_back(running->StageIndex());
        closeAskedAt = world.Time().unscaledTime;
      });
      running->DelayedClosingMiniGameSequenceStarted.Add(
          running, [this] { finishDelay = world.Time().unscaledTime - closeAskedAt; });
    });
    MGS::MiniGameSystemManager::MiniGameFinished.Add(
        [this](GD::MiniGameTypes, const MGS::MiniGameFinishArray& finish) { results.push_back(finish.IsSuccessful); });
    const bool started = RunUntil([type] { return Running(type) != nullptr; }, 30);
    moneyBefore = MGS::GameDataManager::Score();
    levelBefore = MGS::GameDataManager::CurrentLevel();
    return started;
  }

  static MiniGameSystem::MiniGameManager* Running(GD::MiniGameTypes type) {
    MiniGameSystem::MiniGameManager* running = MGS::MiniGameSystemManager::CurrentMiniGameManager();
    return running && running->GameType() == type ? running : nullptr;
  }

  // The game's own scripted player, as the autoplay picks it.
  static std::unique_ptr<clinic::autoplay::Player> PlayerOf(GD::MiniGameTypes type) {
    const clinic::GameEntry* entry = clinic::FindGame(type);
    return entry ? entry->makePlayer() : nullptr;
  }

  void Frame(clinic::autoplay::Player* player = nullptr) {
    if (player) player->Step(world);
    game->Step(FrameTime);
  }
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds, clinic::autoplay::Player* player = nullptr) {
    const double end = world.Time().unscaledTime + maxSeconds;
    while (!condition()) {
      if (world.Time().unscaledTime >= end) return false;
      Frame(player);
    }
    return true;
  }
  void Run(double seconds, clinic::autoplay::Player* player = nullptr) {
    const double end = world.Time().unscaledTime + seconds - 1e-9;
    while (world.Time().unscaledTime < end) Frame(player);
  }
  // Plays the level to its end; true when the flow reported a result.
  bool PlayToEnd(clinic::autoplay::Player& player, double maxSeconds = 60) {
    return RunUntil([&] { return player.Done(); }, maxSeconds, &player) &&
           RunUntil([&] { return !results.empty(); }, 15);
  }

  // Presses the named button (the game panel's "RefreshButton", ...) by touch.
  bool TapButton(std::string_view name) {
    return clinic::testing::TapPressableButton(world, name, [this] { Frame(); });
  }

  int MoneyGained() const { return MGS::GameDataManager::Score() - moneyBefore; }
  int LevelGained() const { return MGS::GameDataManager::CurrentLevel() - levelBefore; }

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
};

}  // namespace minigame_test
