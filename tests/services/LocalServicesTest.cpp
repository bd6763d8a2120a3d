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
    RCManager::FetchingCompleted.Add([this](bool result) { results.push_back(result); });
  }
};

TEST_F(LocalServicesTest, AppRunReadsTheRemoteFileAndWritesAnalyticsAndAttributionLines) {
  engine::sdk_test::WriteFile(dir / "remote-config.json", R"({"LevelOrder": "\"Ba\",\"Aa\"", "LevelUpSystemGap": 5})");
  ConnectLocalSdks(world, {dir.Path(), dir / "remote-config.json"});
  StartServices(world);
  EXPECT_EQ(GameConfig::LevelUpSystemGap(), 5) << "the file's values are the start-up defaults";

  StepFrames(3);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(GameConfig::LevelOrder(), (std::vector<LevelIDs>{LevelIDs::Ba, LevelIDs::Aa}));

  int loaded = 0;
  OrvelleInitializer::MainSceneLoaded.Add([&] { ++loaded; });
  MiniGameStarted.Raise(0);
  EXPECT_EQ(loaded, 1);

  OV_AnalyticsUtility::SendEventWithParameters("GD_LevelComplete", {{"Stage", 2}}, false);
  OV_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent("k2p9wd", false, {{"LevelIndex", "19"}});

  const auto analytics = engine::sdk_test::ReadLines(dir / "analytics.jsonl");
  ASSERT_EQ(analytics.size(), 3u);
  std::vector<std::string> destinations;
  for (const auto& line : analytics) {
    const auto json = nlohmann::json::parse(line);
    destinations.push_back(json["dest"]);
    EXPECT_EQ(json["event"], "GD_LevelComplete");
    EXPECT_EQ(json["params"], nlohmann::json({{"Stage", 2}}));
  }
  EXPECT_EQ(destinations, (std::vector<std::string>{"Design", "Cloud", "AppEvents"}));

  const auto attribution = engine::sdk_test::ReadLines(dir / "attribution.jsonl");
  ASSERT_EQ(attribution.size(), 1u);
  const auto line = nlohmann::json::parse(attribution[0]);
  EXPECT_EQ(line["token"], "k2p9wd");
  EXPECT_EQ(line["params"], nlohmann::json({{"LevelIndex", "19"}}));
}

TEST_F(LocalServicesTest, MissingRemoteFileStartsTheGameOnItsBuiltInConfigurationWithAFailure) {
  const auto builtIn = GameConfig::LevelOrder();
  ConnectLocalSdks(world, {dir.Path(), dir / "missing.json"});
  StartServices(world);
  StepFrames(3);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(GameConfig::LevelOrder(), builtIn);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "cannot be read"));
}

}  // namespace
}  // namespace Zembrio::Orvelle
