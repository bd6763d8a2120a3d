// The frame of each built game during its scripted play: the app boots in a
// fresh data directory, the autoplay plays the levels, and only the frames in
// which the benchmarked game is on screen are timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Game.h"
#include "app/GameTable.h"
#include "app/autoplay/Autoplay.h"
#include "core/config/MiniGameTypes.h"
#include "core/minigame/MiniGameManager.h"
#include "platform/engine/World.h"

namespace {

using MiniGameSystem::GameData::MiniGameTypes;

constexpr float kFrame = 1.0f / 60.0f;

void BM_LevelFrame(benchmark::State& state, MiniGameTypes type) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("clinic_level_bench_" + std::string(MiniGameSystem::GameData::ToString(type)));
  std::filesystem::remove_all(dir);
  clinic::AppOptions options;
  options.dataDir = dir.string();
  options.autoplay = true;

  std::vector<double> micros;
  {
    engine::World world;
    clinic::Game game(world, options);
    if (!game.Boot()) {
      state.SkipWithError("the game did not boot");
      return;
    }
    clinic::autoplay::Autoplay player(world, {});
    for (auto _ : state) {
      // Frames of other games, menus and popups are stepped untimed.
      for (int guard = 0; guard < 100000; ++guard) {
        const auto* playing = world.FindObjectOfType<MiniGameSystem::MiniGameManager>();
        if (playing && playing->GameType() == type) break;
        player.Step();
        game.Step(kFrame);
      }
      player.Step();
      const auto start = std::chrono::steady_clock::now();
      game.Step(kFrame);
      const auto end = std::chrono::steady_clock::now();
      const double us = std::chrono::duration<double, std::micro>(end - start).count();
      micros.push_back(us);
      state.SetIterationTime(us * 1e-6);
    }
  }
  std::filesystem::remove_all(dir);
  if (micros.empty()) return;
  std::nth_element(micros.begin(), micros.begin() + static_cast<std::ptrdiff_t>(micros.size() / 2), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
}

// Every game of the table of games.
const int kRegistered = [] {
  for (const clinic::GameEntry& entry : clinic::GameTable()) {
    const MiniGameTypes type = entry.type;
    benchmark::RegisterBenchmark(("BM_LevelFrame/" + std::string(MiniGameSystem::GameData::ToString(type))).c_str(),
                                 BM_LevelFrame, type)
        ->UseManualTime()
        ->Iterations(3000)
        ->Unit(benchmark::kMicrosecond);
  }
  return 0;
}();

}  // namespace
