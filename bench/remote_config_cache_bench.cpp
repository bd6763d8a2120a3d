// Writing the remote-configuration cache after an activation, on the main
// thread: the time must grow linearly with the number of keys (it was quadratic,
// a 20 s stall at 100,000 keys).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "platform/sdk/remoteconfig/RemoteConfigService.h"

namespace {

void WriteCache(benchmark::State& state) {
  const auto keys = static_cast<int>(state.range(0));
  engine::sdk::RemoteValues values;
  for (int i = 0; i < keys; ++i) values.emplace(fmt::format("Key{:06}", i), fmt::format("\"Aa\",\"Ba\",{}", i));
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / fmt::format("clinic-bench-cache-{}.json", ::getpid());
  for (auto _ : state) {
    if (!engine::sdk::RemoteConfigService::WriteValuesFile(file, values)) state.SkipWithError("cache not written");
  }
  state.SetComplexityN(keys);
  state.SetItemsProcessed(state.iterations() * keys);
  std::filesystem::remove(file);
}

BENCHMARK(WriteCache)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
