/*
 * Runs the services from start to finish against local files. ConnectLocalSdks points the SDKs at
 * a temporary directory and a remote-configuration file, then StartServices begins the fetch, and
 * stepping the world lets its result arrive. Values from the file end up in GameConfig, while
 * analytics and attribution events are read back from the JSON lines written to disk.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/config/GameConfig.h"
#include "platform/engine/TypeRegistry.h"
#include "services/LocalServices.h"
#include "services/OrvelleInitializer.h"
#include "services/analytics/OV_AnalyticsUtility.h"
#include "services/apptracking/OV_AppTrackingAnalyticUtility.h"
#include "services/remoteconfig/RCManager.h"
#include "tests/platform/sdk/TempFiles.h"
#include "tests/support/TestWorld.h"

namespace Zembrio::Orvelle {
namespace {

using MiniGameSystem::GameData::GameConfig;
using MiniGameSystem::GameData::LevelIDs;

// Static, so it outlives each test's world; SetUp clears it to keep handlers of an earlier test
// from running.
engine::Event<int> MiniGameStarted;

class LocalServicesTest : public clinic::testing::TestWorld {
 protected:
  engine::sdk_test::TempDir dir;
  std::vector<bool> results;

  void SetUp() override {
    MiniGameStarted.Clear();
    engine::TypeRegistry::Instance()
        .Register("MiniGameSystem.Managers.MiniGameSystemManager")
        .Event("MiniGameStarted", MiniGameStarted);
    // Subscribed before the services start, so no result can be missed. Keeping a list shows how
    // often a result came as well as what it was.
    RCManager::FetchingCompleted.Add([this](bool result) { results.push_back(result); });
  }
};

TEST_F(LocalServicesTest, AppRunReadsTheRemoteFileAndWritesAnalyticsAndAttributionLines) {
  // LevelOrder is a string that itself holds quoted, comma-separated names, hence the escaped
  // quotes. It must turn into the list Ba, Aa.
  engine::sdk_test::WriteFile(dir / "remote-config.json", R"({"LevelOrder": "\"Ba\",\"Aa\"", "LevelUpSystemGap": 5})");
  ConnectLocalSdks(world, {dir.Path(), dir / "remote-config.json", {}, {}, {}});
  StartServices(world);
  StepSeconds(1.0);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(GameConfig::LevelOrder(), (std::vector<LevelIDs>{LevelIDs::Ba, LevelIDs::Aa}));
  EXPECT_EQ(GameConfig::LevelUpSystemGap(), 5);

  int loaded = 0;
  OrvelleInitializer::MainSceneLoaded.Add([&] { ++loaded; });
  MiniGameStarted.Raise(0);
  EXPECT_EQ(loaded, 1);

  OV_AnalyticsUtility::SendEventWithParameters("GD_LevelComplete", {{"Stage", 2}}, false);
  OV_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent("k2p9wd", false, {{"LevelIndex", "19"}});

  // The start-up sends its own configuration events too; look at the game's event.
  std::vector<std::string> destinations;
  for (const auto& text : engine::sdk_test::ReadLines(dir / "analytics.jsonl")) {
    const auto json = nlohmann::json::parse(text);
    // The default lets a line without an event key be skipped instead of throwing.
    if (json.value("event", "") != "GD_LevelComplete") continue;
    destinations.push_back(json["dest"]);
    if (json["dest"] == "AppEvents") {
      EXPECT_EQ(json["params"], nlohmann::json({{"Stage", 2}}));
    }
  }
  // The order matters here as well: one event writes a line per destination, in this sequence.
  EXPECT_EQ(destinations, (std::vector<std::string>{"Design", "Cloud", "AppEvents"}));

  // Without this flag the test would pass when no line carries the token, since the check inside
  // the loop would never run.
  bool milestone = false;
  for (const auto& text : engine::sdk_test::ReadLines(dir / "attribution.jsonl")) {
    const auto line = nlohmann::json::parse(text);
    if (line.value("token", "") != "k2p9wd") continue;
    milestone = true;
    EXPECT_EQ(line["params"], nlohmann::json({{"LevelIndex", "19"}}));
  }
  EXPECT_TRUE(milestone);
}

TEST_F(LocalServicesTest, MissingRemoteFileStartsTheGameOnItsBuiltInConfigurationWithAFailure) {
  // A copy made before the start, to compare with after the failed fetch.
  const auto builtIn = GameConfig::LevelOrder();
  ConnectLocalSdks(world, {dir.Path(), dir / "missing.json", {}, {}, {}});
  StartServices(world);
  // Allows far more time than the one second of the other test, so that a late or second result
  // would also show in the list.
  StepSeconds(13.0);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(GameConfig::LevelOrder(), builtIn);
}

}  // namespace
}  // namespace Zembrio::Orvelle
