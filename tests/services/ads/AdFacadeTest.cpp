/*
 * Checks edges of the static ad calls the game makes: a config without units, a start handler that
 * throws, and a second placement requested while an ad is on screen. Each test sets up the config
 * or queues the SDK's answers before Start, then steps the world's clock and reads what the
 * destinations, attribution and game handlers recorded.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/services/ads/AdsFixture.h"

namespace ads_test {
namespace {

class AdFacadeTest : public AdsFixture {};

TEST_F(AdFacadeTest, WithNoUnitsConfiguredEveryRequestIsFalseAndNothingIsSentOrShown) {
  // Drops the units the fixture's SetUp configured. The key is cleared with them, so it is set
  // again before Start.
  Orvelle::AdManagerConfig = {};
  Orvelle::AdManagerConfig.SDKKey = "sdk-key";
  Start();
  StepSeconds(1);
  EXPECT_TRUE(sdk.IsInitialized());

  EXPECT_FALSE(OV_AdUtility::ShowRewardedAd("SecondChance", "SecondChance"));
  EXPECT_FALSE(OV_AdUtility::HasRewardedVideo());
  EXPECT_FALSE(OV_AdUtility::IsInterstitialReady());
  EXPECT_FALSE(OV_AdUtility::ShowInterstitialAd(""));
  OV_AdUtility::ShowBanner();
  OV_AdUtility::HideBanner();
  StepSeconds(100);

  EXPECT_TRUE(sdk.LoadRequests().empty());
  EXPECT_TRUE(sdk.ShowRequests().empty());
  EXPECT_EQ(sdk.BannerOf(""), nullptr);
  EXPECT_TRUE(heard.empty());
  for (auto* destination : {design.get(), cloud.get(), appEvents.get()}) EXPECT_TRUE(destination->Events().empty());
  EXPECT_TRUE(attribution.Events().empty());
  EXPECT_FALSE(Prefs().HasKey("OV_AD_INT_COUNT"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no rewarded unit is configured"));
}

TEST_F(AdFacadeTest, AFailingStartHandlerStopsNeitherTheShowNorTheGameAndIsLogged) {
  sdk.QueueLoad(AdFormat::Interstitial, Filled(0));
  sdk.QueueLoad(AdFormat::Interstitial, Pending());
  sdk.QueueLoad(AdFormat::Rewarded, Pending());
  sdk.QueueLoad(AdFormat::Banner, Pending());
  OV_AdUtility::InterstitialStarted.Add([] { throw std::runtime_error("the sound manager is gone"); });
  Start();
  // An interstitial is not shown in the first 30 s of the process, so the request waits until 31
  // s.
  StepUntil(31);
  EXPECT_TRUE(OV_AdUtility::ShowInterstitialAd("LevelLoad"));
  EXPECT_EQ(sdk.ShowCount(AdFormat::Interstitial), 1);
  EXPECT_EQ(Sent("AD_INT_START_AppLovin"), 1);
  EXPECT_EQ(attribution.Count("intShown"), 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "OV_AdUtility.ShowInterstitialAd: the sound manager is gone"));

  StepSeconds(0.5);
  // This request comes at 31.5 s, inside the 1 s guard that the request at 31 s opened, so
  // AD_INT_OPP stays at 1.
  OV_AdUtility::ShowInterstitialAd("LevelLoad");
  EXPECT_EQ(Sent("AD_INT_OPP"), 1) << "the spam guard took the failed request's time";
  StepFrames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"int start", "int watched int-1 LevelLoad CLOSE", "int closed"}));
}

TEST_F(AdFacadeTest, TheLatestInterstitialPlacementIsTheTargetOfTheEndOfTheShownAd) {
  sdk.QueueLoad(AdFormat::Interstitial, Filled(0));
  sdk.QueueLoad(AdFormat::Interstitial, Pending());
  sdk.QueueLoad(AdFormat::Rewarded, Pending());
  sdk.QueueLoad(AdFormat::Banner, Pending());
  sdk.QueueShow(AdFormat::Interstitial, ShowAnswer{true, AdErrorCode::DisplayFailed, 5, true, true});
  Start();
  StepUntil(31);
  OV_AdUtility::ShowInterstitialAd("LevelLoad");
  StepUntil(33);
  // At 33 s the spam guard has passed, so the request is refused only for want of an ad. Its
  // placement still replaces LevelLoad as the target reported when the ad closes at about 36 s.
  EXPECT_FALSE(OV_AdUtility::ShowInterstitialAd("Shop")) << "the shown ad was the only one";
  StepUntil(37);
  EXPECT_EQ(Take(), (std::vector<std::string>{"int start", "int watched int-1 Shop CLOSE", "int closed"}));
}

}  // namespace
}  // namespace ads_test
