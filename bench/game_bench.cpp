// The whole game at the speed it plays: the app's own frame (services, screens,
// micro games, the scripted player and the mini-game, as `--autoplay` runs it)
// over the built-in order, for 46 and 1,000 levels. `x_realtime` is the game
// time played per second of wall clock.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BenchGame.h"

namespace {

void BM_WholeGame(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  long long frames = 0;
  double seconds = 0;
  for (auto _ : state) {
    bench::BenchGame game("game_bench");  // boot and clean-up are not timed
    if (!game.Booted()) {
      state.SkipWithError("the game did not boot");
      break;
    }
    const auto start = std::chrono::steady_clock::now();
    // A level lasts well under 20 minutes of game time.
    for (long long cap = levels * 20LL * 60 * 60; game.Summary().CompletedLevels() < levels && cap > 0; --cap) {
      game.StepPlayer();
      game.StepGame();
      ++frames;
    }
    const double played = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(played);
    seconds += played;
    if (game.Summary().CompletedLevels() < levels) state.SkipWithError("the play stalled");
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["us_per_frame"] = frames ? seconds * 1e6 / static_cast<double>(frames) : 0;
  state.counters["x_realtime"] = seconds > 0 ? static_cast<double>(frames) * bench::BenchGame::kFrame / seconds : 0;
}
BENCHMARK(BM_WholeGame)->Arg(46)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
