// A level's save over a large file: the time must follow what changed, not what
// the file holds (each save rewrote the whole table: 23 s a level with one
// foreign 20 MB row, 54 s with 100,000 rows).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "platform/prefs/PrefStore.h"
#include "platform/prefs/SqlitePrefBackend.h"

namespace {

// A save file of `rows` rows of `bytes` bytes each; every iteration changes the
// level and saves, as the end of a level does.
void SaveALevel(benchmark::State& state) {
  const auto rows = static_cast<int>(state.range(0));
  const auto bytes = static_cast<std::size_t>(state.range(1));
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / fmt::format("clinic-bench-prefs-{}", ::getpid());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path path = dir / "prefs.sqlite3";
  {
    engine::PrefStore seed(std::make_unique<engine::SqlitePrefBackend>(path));
    for (int i = 0; i < rows; ++i) seed.SetString(fmt::format("foreign-{:06}", i), std::string(bytes, 'x'));
    seed.Save();
  }
  engine::PrefStore prefs(std::make_unique<engine::SqlitePrefBackend>(path));
  int level = 0;
  for (auto _ : state) {
    prefs.SetInt("__FISHLEVELSAVEKEY__", ++level);
    prefs.Save();
  }
  state.counters["rows"] = rows;
  state.counters["row_bytes"] = static_cast<double>(bytes);
  std::filesystem::remove_all(dir);
}

BENCHMARK(SaveALevel)
    ->Args({1, 20 << 20})
    ->Args({100000, 16})
    ->Args({10, 16})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
