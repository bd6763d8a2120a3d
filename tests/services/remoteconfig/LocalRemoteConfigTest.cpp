/*
 * Starts the app's remote configuration on a local file and a data directory, and checks which
 * level order is in force shortly after the start and at the end. RunApp is one whole start in a
 * world of its own, so two calls on the same directory act as two launches that share the cache
 * file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "services/remoteconfig/LocalRemoteConfig.h"
#include "tests/services/remoteconfig/RemoteConfigFixture.h"
#include "tests/support/TempFiles.h"

namespace remoteconfig_test {
namespace {

using Zembrio::Orvelle::ConnectLocalRemoteConfig;
using Zembrio::Orvelle::LocalRemoteConfigOptions;

// The level order is read twice because a cached configuration applies at once and a fetched one
// later; results counts how often the fetch reported its end.
struct AppRun {
  bool result = false;
  int results = 0;
  std::vector<LevelIDs> atStartUp, atEnd;
};

// One run of the app's start on the data directory, for two seconds.
AppRun RunApp(const LocalRemoteConfigOptions& options) {
  engine::World world;
  AppRun run;
  // Subscribed before the manager starts, so that no result can be missed.
  RCManager::FetchingCompleted.Add([&run](bool result) {
    run.result = result;
    ++run.results;
  });
  ConnectLocalRemoteConfig(world, options);
  StartAsTheFacadeDoes(world.CreateObject("Orvelle").AddComponent<RCManager>());
  world.StepSeconds(0.1);
  run.atStartUp = GameConfig::LevelOrder();
  world.StepSeconds(1.9);
  run.atEnd = GameConfig::LevelOrder();
  return run;
}

TEST(LocalRemoteConfig, FileFetchIsAppliedAndTheNextRunStartsFromItsCache) {
  clinic::testing::TempDir dir;
  const auto file = dir / "remote.json";
  // LevelOrder is a text that itself holds a quoted list, hence the escaped quotes. The two
  // members here are the "2 keys" in the log line expected below.
  clinic::testing::WriteFile(file, R"({"ConfigID": "Local1", "LevelOrder": "\"Ba\",\"Aa\""})");
  engine::LogCapture log;
  const std::vector<LevelIDs> fetched{LevelIDs::Ba, LevelIDs::Aa};

  const AppRun first = RunApp({dir.Path(), file, std::nullopt});
  EXPECT_EQ(first.results, 1);
  EXPECT_TRUE(first.result);
  EXPECT_EQ(first.atEnd, fetched);
  EXPECT_TRUE(log.Contains("Remote configuration fetched from " + file.string() + " (2 keys)"));
  EXPECT_TRUE(std::filesystem::exists(dir / Zembrio::Orvelle::RemoteConfigCacheFileName));

  // With the source gone, the cache written by the first run is the one place the second can get
  // this order from.
  std::filesystem::remove(file);
  log.Clear();
  const AppRun second = RunApp({dir.Path(), file, std::nullopt});
  EXPECT_EQ(second.atStartUp, fetched) << "the cached values apply before any fetch";
  EXPECT_EQ(second.results, 1);
  EXPECT_FALSE(second.result) << "six attempts on a missing file";
  // A failed fetch leaves the cached values in force and does not go back to the built-in ones.
  EXPECT_EQ(second.atEnd, fetched);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "cannot be read"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "fetching the remote configuration failed"));
}

TEST(LocalRemoteConfig, WithoutASourceTheGameStartsOnItsBuiltInValues) {
  clinic::testing::TempDir dir;
  engine::LogCapture log;
  std::vector<LevelIDs> builtIn;
  {
    // The built-in order is read in a short-lived world, which is gone before RunApp creates its
    // own.
    engine::World world;
    builtIn = GameConfig::LevelOrder();
  }
  const AppRun run = RunApp({dir.Path(), std::nullopt, std::nullopt});
  EXPECT_EQ(run.results, 1);
  EXPECT_FALSE(run.result);
  EXPECT_EQ(run.atEnd, builtIn);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "No remote configuration file or address given"));
}

}  // namespace
}  // namespace remoteconfig_test
