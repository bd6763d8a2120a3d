#pragma once
// The game as `--autoplay` plays it, for the benchmarks that time the app's own
// frame: a fresh data directory, the shipped configuration, the scripted player
// and a fixed start time, so every run plays the same frames.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/Game.h"
#include "app/RunSummary.h"
#include "app/autoplay/Autoplay.h"
#include "platform/engine/World.h"

namespace bench {

class BenchGame {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit BenchGame(const std::string& name, std::uint64_t seed = 7)
      : _dir(std::filesystem::temp_directory_path() / ("clinic_bench_" + name)), _world(engine::WorldOptions{seed}) {
    std::filesystem::remove_all(_dir);
    char self[] = "bench";
    char* argv[] = {self, nullptr};
    clinic::ParseOptions(1, argv, _options);  // the shipped data and configuration, as the executable finds them
    _options.dataDir = _dir.string();
    _options.autoplay = true;
    _options.startTime = clinic::ParseStartTime("2026-01-01T12:00:00Z");
    _game.emplace(_world, _options);
    _game->ObserveAnalytics(_summary.AnalyticsObserver());
    _booted = _game->Boot();
    _player.emplace(_world, clinic::autoplay::AutoplaySettings{});
  }
  ~BenchGame() {
    _player.reset();
    _game.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_dir, ignored);
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  bool Booted() const { return _booted; }
  engine::World& World() { return _world; }
  const clinic::RunSummary& Summary() const { return _summary; }
  // The scripted player's touches, then the frame: the app's own frame.
  void StepPlayer() { _player->Step(); }
  void StepGame() { _game->Step(kFrame); }

 private:
  std::filesystem::path _dir;
  clinic::AppOptions _options;
  engine::World _world;
  clinic::RunSummary _summary;
  std::optional<clinic::Game> _game;
  std::optional<clinic::autoplay::Autoplay> _player;
  bool _booted = false;
};

}  // namespace bench
