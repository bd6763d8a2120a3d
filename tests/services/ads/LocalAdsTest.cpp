/*
 * Checks how the local ad settings are read from JSON and what the running ads make of them. A
 * good file replaces the fixture's units and sets the timing of the simulated ads; a file that
 * cannot be used gives the local defaults and an error in the log. A number out of range is
 * different: only that number is changed, with a warning, and the rest of the settings stand.
 */
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "services/ads/LocalAds.h"
#include "tests/services/ads/AdsFixture.h"
#include "tests/support/TempFiles.h"

namespace ads_test {
namespace {

using Zembrio::Orvelle::LocalAdsSettings;

class LocalAdsTest : public AdsFixture {
 protected:
  clinic::testing::TempDir dir;
};

TEST_F(LocalAdsTest, TheSettingsFileGivesTheUnitsAndTheSimulationTheAppRunsWith) {
  clinic::testing::WriteFile(dir / "ads.json", R"({
    "SDKKey": "file-key",
    "InterstitialAdUnits": [{"name": "Interstitial", "id": "file-int"}],
    "RewardedAdUnits": [{"name": "Rewarded", "id": "file-rw"}],
    "simulation": {"loadSeconds": 4, "showSeconds": 6, "rewardedWatchedToEnd": false}
  })");
  // Takes the place of the fixture's Start. The fixture's units do not survive it: only the two
  // ids from the file reach the SDK.
  Zembrio::Orvelle::StartLocalAds(LocalAdsSettings::FromFile(dir / "ads.json"));
  StepSeconds(4.1);
  EXPECT_EQ(sdk.SdkKey(), "file-key");
  EXPECT_EQ(sdk.AdUnitIds(), (std::vector<std::string>{"file-int", "file-rw"}));
  ASSERT_TRUE(OV_AdUtility::HasRewardedVideo());
  EXPECT_TRUE(OV_AdUtility::ShowRewardedAd("Wheel", "Wheel"));
  StepSeconds(6.1);
  // NONE comes from rewardedWatchedToEnd being false; the ad still closes after its 6 s, so the
  // closed event follows.
  EXPECT_EQ(Take(), (std::vector<std::string>{"rw start", "rw watched file-rw Wheel NONE", "rw closed"}));
}

TEST_F(LocalAdsTest, AnUnreadableOrMalformedFileFallsBackToTheLocalDefaultsWithALogLine) {
  // Valid JSON whose unit lacks an id, to reach the check of the units and not the parser. The
  // other file, missing.json, is never written.
  clinic::testing::WriteFile(dir / "bad.json", R"({"RewardedAdUnits": [{"name": "no id"}]})");
  for (const char* file : {"missing.json", "bad.json"}) {
    const LocalAdsSettings settings = LocalAdsSettings::FromFile(dir / file);
    EXPECT_EQ(settings.config.RewardedAdUnits.at(0).id, "local-rewarded") << file;
    EXPECT_EQ(settings.simulation.showSeconds, 5.0) << file;
  }
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "missing.json cannot be read"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "a unit of \"RewardedAdUnits\" has no text \"id\""));
  EXPECT_FALSE(log.Contains("local-rewarded")) << "unit ids are never logged";
}

// 100,000 levels deep took the stack in the recursive dump of "simulation".
TEST_F(LocalAdsTest, DeeplyNestedSettingsFallBackToTheLocalDefaultsWithALogLine) {
  const std::string deep(100000, '[');
  // The depth is placed once inside simulation and once under a key the settings do not use. The
  // second text also has a usable SDKKey, and getting the default key back shows that nothing of a
  // refused text is kept.
  for (const std::string& text : {R"({"simulation": {"seed": )" + deep, R"({"SDKKey": "k", "x": )" + deep}) {
    const LocalAdsSettings settings = LocalAdsSettings::FromText(text, "deep.json");
    EXPECT_EQ(settings.config.SDKKey, "local-sdk-key");
    EXPECT_EQ(settings.simulation.showSeconds, 5.0);
  }
  EXPECT_EQ(log.Count("Ad settings deep.json are refused: it nests deeper than"), 2);
}

// The numbers are the expected settings after reading. A field the JSON leaves out is expected at
// the simulation object's own default: 0 for the times, 0.01 for revenue and 1 for the fill rate.
struct ClampCase {
  const char* json;  // the simulation object
  double loadSeconds, showSeconds, revenue, bannerRefreshSeconds;
  float fillRate;
  int warnings;
};

// Times are held to 0 to 3600 s, revenue to 0 to 1000 and the fill rate to 0 to 1, with one
// warning for each number changed. So a fillRate of 1e300 with a revenue of -5 gives 1, 0 and two
// warnings. A revenue of exactly -1 means undisclosed and passes unchanged.
TEST_F(LocalAdsTest, SimulationNumbersOutOfRangeAreHeldWithAWarning) {
  // clang-format off
  const ClampCase cases[] = {
      {R"({"loadSeconds": 1, "showSeconds": 2, "revenue": 0.5, "fillRate": 0.5})", 1, 2, 0.5, 0, 0.5f, 0},
      {R"({"loadSeconds": -3, "showSeconds": -1e300, "bannerRefreshSeconds": -1})", 0, 0, 0.01, 0, 1.0f, 3},
      {R"({"loadSeconds": 1e18, "showSeconds": 1e300, "bannerRefreshSeconds": 99999})", 3600, 3600, 0.01, 3600, 1.0f, 3},
      {R"({"fillRate": 1e300, "revenue": -5})", 0, 0, 0, 0, 1.0f, 2},
      {R"({"fillRate": -2, "revenue": 1e300})", 0, 0, 1000, 0, 0.0f, 2},
      {R"({"revenue": -1})", 0, 0, -1, 0, 1.0f, 0},  // undisclosed revenue stays
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // Created anew for each case, so the count below covers this case's warnings alone.
    engine::LogCapture capture;
    // Doubled braces are literal ones to fmt, so only the inner pair is replaced by the case's
    // JSON.
    const LocalAdsSettings settings = LocalAdsSettings::FromText(fmt::format(R"({{"simulation": {}}})", c.json), "ads");
    EXPECT_EQ(settings.simulation.loadSeconds, c.loadSeconds);
    EXPECT_EQ(settings.simulation.showSeconds, c.showSeconds);
    EXPECT_EQ(settings.simulation.revenue, c.revenue);
    EXPECT_EQ(settings.simulation.bannerRefreshSeconds, c.bannerRefreshSeconds);
    EXPECT_EQ(settings.simulation.fillRate, c.fillRate);
    EXPECT_EQ(capture.Count("Ad settings ads: simulation"), c.warnings);
  }
}

}  // namespace
}  // namespace ads_test
