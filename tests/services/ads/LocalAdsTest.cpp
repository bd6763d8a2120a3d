#include <gtest/gtest.h>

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
  Zembrio::Orvelle::StartLocalAds(LocalAdsSettings::FromFile(dir / "ads.json"));
  StepSeconds(4.1);
  EXPECT_EQ(sdk.SdkKey(), "file-key");
  EXPECT_EQ(sdk.AdUnitIds(), (std::vector<std::string>{"file-int", "file-rw"}));
  ASSERT_TRUE(OV_AdUtility::HasRewardedVideo());
  EXPECT_TRUE(OV_AdUtility::ShowRewardedAd("Wheel", "Wheel"));
  StepSeconds(6.1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"rw start", "rw watched file-rw Wheel NONE", "rw closed"}));
}

TEST_F(LocalAdsTest, AnUnreadableOrMalformedFileFallsBackToTheLocalDefaultsWithALogLine) {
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

}  // namespace
}  // namespace ads_test
