// Kills a saving process at points spread over a save and checks that the file
// then holds exactly one complete save: the one before, or the one being made.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/prefs/SqlitePrefBackend.h"
#include "tests/platform/prefs/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using prefs_test::TempDir;

constexpr int kKeys = 20000;

// Every value depends on the generation, so a mix of two saves cannot pass as one.
PrefMap Generation(int generation) {
  PrefMap values;
  values.emplace("generation", generation);
  for (int i = 0; i < kKeys; ++i) {
    std::string key = fmt::format("key-{:05}", i);
    switch (i % 3) {
      case 0:
        values.emplace(std::move(key), generation * 100000 + i);
        break;
      case 1:
        values.emplace(std::move(key), static_cast<float>(generation) + static_cast<float>(i) / 32.0f);
        break;
      default:
        values.emplace(std::move(key), fmt::format("g{}-{}", generation, i));
        break;
    }
  }
  return values;
}

bool ReadExactly(int fd, void* data, std::size_t size) {
  auto* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::read(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// The child: saves the first map, timed, reports the time, and on the parent's word
// starts saving the second, which the parent interrupts. Each map carries the round
// so that what an earlier round left cannot pass for this one.
[[noreturn]] void RunSaver(const fs::path& path, std::array<PrefMap, 2>& saves, int round, int toParent,
                           int fromParent) {
  for (PrefMap& values : saves) values.insert_or_assign("round", round);
  SqlitePrefBackend backend(path);
  backend.Load();
  const auto start = std::chrono::steady_clock::now();
  if (!backend.Store(saves[0])) ::_exit(3);
  const std::int64_t micros =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
  if (::write(toParent, &micros, sizeof micros) != sizeof micros) ::_exit(4);
  char go = 0;
  if (!ReadExactly(fromParent, &go, 1)) ::_exit(4);
  backend.Store(saves[1]);
  for (;;) ::pause();
}

TEST(SqliteCrashTest, ProcessKilledMidSaveLeavesOneCompleteSave) {
  TempDir dir;
  const fs::path path = dir / "prefs.db";
  // Built once; each child changes its own copy-on-write copy.
  std::array<PrefMap, 2> saves{Generation(0), Generation(1)};
  // Fractions of a measured save after which the kill lands; the same file goes
  // through every round, so each one also starts from a recovered file.
  const double kKillPoints[] = {0.05, 0.35, 0.65, 0.95};
  int interrupted = 0;

  for (int round = 0; round < static_cast<int>(std::size(kKillPoints)); ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    int toParent[2];
    int toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(toParent[0]);
      ::close(toChild[1]);
      RunSaver(path, saves, round, toParent[1], toChild[0]);
    }
    ::close(toParent[1]);
    ::close(toChild[0]);

    std::int64_t saveMicros = 0;
    const bool ready = ReadExactly(toParent[0], &saveMicros, sizeof saveMicros);
    if (ready) {
      const char go = 1;
      EXPECT_EQ(::write(toChild[1], &go, 1), 1);
      std::this_thread::sleep_for(
          std::chrono::microseconds(static_cast<std::int64_t>(saveMicros * kKillPoints[round])));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(toParent[0]);
    ::close(toChild[1]);
    ASSERT_TRUE(ready) << "saver died early, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    LogCapture capture;
    PrefMap loaded = SqlitePrefBackend(path).Load();
    EXPECT_TRUE(capture.Entries().empty()) << capture.Entries().front().message;
    const auto roundIt = loaded.find("round");
    ASSERT_TRUE(roundIt != loaded.end() && roundIt->second == PrefValue(round)) << loaded.size() << " keys read back";
    loaded.erase(roundIt);
    const auto generation = loaded.find("generation");
    ASSERT_NE(generation, loaded.end());
    const int g = std::get<int>(generation->second);
    ASSERT_TRUE(g == 0 || g == 1) << "generation " << g;
    EXPECT_TRUE(loaded == saves[g]) << "generation " << g << " read back mixed or partial";
    interrupted += g == 0;
  }
  EXPECT_FALSE(fs::exists(dir / "prefs.db.corrupt-1"));
  RecordProperty("interrupted_saves", interrupted);
}

}  // namespace
}  // namespace engine
