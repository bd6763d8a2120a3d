// What the debug console costs the threads that log: one entry handed to the
// capture (filter, intake queue, wake the worker), and a burst of 200 entries
// moved into the buffer by the worker.
#include <benchmark/benchmark.h>

#include "debug_console/InGameConsole.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace {

using com::Quorvane::InGameConsole::InGameConsole;

void BM_LogWhileCapturing(benchmark::State& state) {
  engine::World world;  // no identifier service: the console stays undecided and keeps capturing
  InGameConsole::InGameConsoleInit();
  for (auto _ : state) engine::Debug::Log("Orvelle -> a line of about the usual length of a services log line");
  InGameConsole::Instance()->Flush();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogWhileCapturing);

void BM_BurstIntoTheBuffer(benchmark::State& state) {
  engine::World world;
  InGameConsole::InGameConsoleInit();
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i) engine::Debug::Log("burst");
    InGameConsole::Instance()->Flush();
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_BurstIntoTheBuffer);

}  // namespace
