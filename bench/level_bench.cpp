// The frame of each game of the table during its scripted play. One play of the
// built-in order (--levels=N, default three rounds of it) times every frame in
// which a mini-game is on screen and counts it for that game; each game's
// benchmark then reports those frames: mean (the benchmark's time), median, p99
// and, where the machine counts them, instructions per frame.
//
// Instructions come from the processor's counter when the kernel lets a process
// read it. Elsewhere run the program under callgrind with collection off
// (`valgrind --tool=callgrind --collect-atstart=no`): it collects only the timed
// frames and writes one dump per level, described "level_bench <Game> <frames>";
// scripts/bench adds them up.
#include <benchmark/benchmark.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/GameTable.h"
#include "app/MainScene.h"
#include "bench/BenchGame.h"
#include "core/config/MiniGameTypes.h"
#include "core/minigame/MiniGameManager.h"

namespace {

using MiniGameSystem::GameData::MiniGameTypes;

// The processor's count of instructions retired in user space, or nothing.
class InstructionCounter {
 public:
  InstructionCounter() {
    perf_event_attr attr{};
    attr.size = sizeof(attr);
    attr.type = PERF_TYPE_HARDWARE;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    _fd = static_cast<int>(::syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
  }
  ~InstructionCounter() {
    if (_fd >= 0) ::close(_fd);
  }
  InstructionCounter(const InstructionCounter&) = delete;
  InstructionCounter& operator=(const InstructionCounter&) = delete;

  bool Available() const { return _fd >= 0; }
  std::uint64_t Read() const {
    std::uint64_t count = 0;
    if (_fd < 0 || ::read(_fd, &count, sizeof(count)) != sizeof(count)) return 0;
    return count;
  }

 private:
  int _fd = -1;
};

struct GameFrames {
  std::vector<double> micros;
  std::uint64_t instructions = 0;
};

struct Play {
  std::map<MiniGameTypes, GameFrames> games;
  bool counted = false;  // instructions counted in-process
  std::string error;
};

Play& ThePlay() {
  static Play play;
  return play;
}

const MiniGameSystem::MiniGameManager* GameOnScreen(engine::World& world) {
  return world.FindObjectOfType<MiniGameSystem::MiniGameManager>();
}

void PlayTheOrder(int levels) {
  Play& play = ThePlay();
  bench::BenchGame game("level_bench");
  if (!game.Booted()) {
    play.error = "the game did not boot";
    return;
  }
  const InstructionCounter counter;
  play.counted = counter.Available();
  const bool underValgrind = RUNNING_ON_VALGRIND != 0;
  std::optional<MiniGameTypes> current;
  long segmentFrames = 0;
  auto endSegment = [&] {
    if (underValgrind && current && segmentFrames > 0) {
      const std::string what =
          fmt::format("level_bench {} {}", MiniGameSystem::GameData::ToString(*current), segmentFrames);
      CALLGRIND_DUMP_STATS_AT(what.c_str());
    }
    segmentFrames = 0;
  };
  // A level lasts well under 20 minutes of game time.
  const long long frameCap = static_cast<long long>(levels) * 20 * 60 * 60;
  for (long long frame = 0; game.Summary().CompletedLevels() < levels && frame < frameCap; ++frame) {
    game.StepPlayer();
    const auto* manager = GameOnScreen(game.World());
    const std::optional<MiniGameTypes> type =
        manager ? std::optional<MiniGameTypes>(manager->GameType()) : std::nullopt;
    if (type != current) {
      endSegment();
      current = type;
    }
    if (!type) {
      game.StepGame();
      continue;
    }
    if (underValgrind) CALLGRIND_TOGGLE_COLLECT;
    const std::uint64_t before = counter.Read();
    const auto start = std::chrono::steady_clock::now();
    game.StepGame();
    const auto end = std::chrono::steady_clock::now();
    const std::uint64_t after = counter.Read();
    if (underValgrind) CALLGRIND_TOGGLE_COLLECT;
    GameFrames& frames = play.games[*type];
    frames.micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    frames.instructions += after - before;
    ++segmentFrames;
  }
  endSegment();
  if (game.Summary().CompletedLevels() < levels) play.error = "the play stalled";
}

double Percentile(std::vector<double> values, double p) {
  const auto at = static_cast<std::ptrdiff_t>(p * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + at, values.end());
  return values[static_cast<std::size_t>(at)];
}

void BM_LevelFrame(benchmark::State& state, MiniGameTypes type) {
  const Play& play = ThePlay();
  const auto found = play.games.find(type);
  if (!play.error.empty() || found == play.games.end() || found->second.micros.empty()) {
    state.SkipWithError(play.error.empty() ? "not played in these levels" : play.error.c_str());
    for (auto _ : state) {
    }
    return;
  }
  const GameFrames& frames = found->second;
  std::size_t i = 0;
  for (auto _ : state) state.SetIterationTime(frames.micros[i++ % frames.micros.size()] * 1e-6);
  const double median = Percentile(frames.micros, 0.5);
  const double p99 = Percentile(frames.micros, 0.99);
  state.counters["frames"] = static_cast<double>(frames.micros.size());
  state.counters["median_us"] = median;
  state.counters["p99_us"] = p99;
  state.counters["p99/median"] = median > 0 ? p99 / median : 0;
  if (play.counted)
    state.counters["instructions"] =
        static_cast<double>(frames.instructions) / static_cast<double>(frames.micros.size());
}

}  // namespace

int main(int argc, char** argv) {
  // Three rounds of the built-in order: every game has at least three levels.
  int levels = 3 * static_cast<int>(clinic::BuildLevelDataList().Levels.size());
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--levels=", 9) == 0) {
      levels = std::max(1, std::atoi(argv[i] + 9));
      for (int k = i; k + 1 < argc; ++k) argv[k] = argv[k + 1];
      --argc;
      break;
    }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!InstructionCounter().Available() && RUNNING_ON_VALGRIND == 0)
    std::fprintf(stderr,
                 "level_bench: this machine does not count instructions; scripts/bench counts them under "
                 "callgrind\n");
  PlayTheOrder(levels);
  for (const clinic::GameEntry& entry : clinic::GameTable()) {
    const MiniGameTypes type = entry.type;
    const auto found = ThePlay().games.find(type);
    const auto frames = found == ThePlay().games.end() ? 1 : std::max<std::size_t>(1, found->second.micros.size());
    benchmark::RegisterBenchmark(("BM_LevelFrame/" + std::string(MiniGameSystem::GameData::ToString(type))).c_str(),
                                 BM_LevelFrame, type)
        ->UseManualTime()
        ->Iterations(static_cast<benchmark::IterationCount>(frames))
        ->Repetitions(1)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
