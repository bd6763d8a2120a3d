/*
 * Follows the ad manager from the SDK's start to the revenue it reports. Each test queues one load
 * answer per expected request, calls Start, and steps frames so that the SDK's callbacks run.
 * Formats a test does not look at get a load that stays pending, which keeps their events out of
 * the counts. The results are read from the SDK's own state, the analytics destinations, the
 * attribution events and the stored user properties.
 */
#include <gtest/gtest.h>

#include "services/userproperties/UserProperties.h"
#include "tests/services/ads/AdsFixture.h"

namespace ads_test {
namespace {

class AdManagerTest : public AdsFixture {};

using Zembrio::Orvelle::UserProperties;

TEST_F(AdManagerTest, StartingShowsTheConsentDialogWhereItAppliesLoadsBothFormatsAndKeepsABannerAtTheBottom) {
  Orvelle::AdManagerConfig.RichMediaAdUnits = {{"Rich", "rich-1"}};
  sdk.SetConfigurationAnswer({"TR", engine::sdk::ConsentDialogState::Applies});
  sdk.QueueLoad(AdFormat::Interstitial, Pending());
  sdk.QueueLoad(AdFormat::Rewarded, Pending());
  LoadAnswer banner = Filled(1, 0.0004, "exact", "BannerNet");
  sdk.QueueLoad(AdFormat::Banner, banner);
  AdManager& manager = Start();
  int sdkStarts = 0;
  // Adding handlers after Start is early enough, because the SDK answers its start only in the
  // next frame.
  manager.SdkInitialized().Add([&] {
    EXPECT_EQ(sdk.ConsentDialogShows(), 1) << "before the facade's consent handling";
    ++sdkStarts;
  });
  std::vector<std::string> bannersLoaded;
  manager.OnBannerLoadedEvent().Add(
      [&](const std::string& unit, float value) { bannersLoaded.push_back(unit + " " + std::to_string(value)); });

  EXPECT_EQ(sdk.SdkKey(), "sdk-key");
  // The ids reach the SDK as soon as Start returns, before it is initialized: banner,
  // interstitial, rewarded, then rich media.
  EXPECT_EQ(sdk.AdUnitIds(), (std::vector<std::string>{"banner-1", "int-1", "int-2", "rw-1", "rich-1"}));
  EXPECT_FALSE(manager.IsMediationSdkInitialized());
  StepFrames(1);
  EXPECT_TRUE(manager.IsMediationSdkInitialized());
  EXPECT_EQ(sdkStarts, 1);
  EXPECT_EQ(manager.GetCountryCode(), "TR");
  EXPECT_EQ(sdk.LoadCount(AdFormat::Interstitial), 1);
  EXPECT_EQ(sdk.LoadCount(AdFormat::Rewarded), 1);
  // The pointer is kept for the rest of the test, and the later colour and visibility checks read
  // the changed state through it.
  const auto* state = sdk.BannerOf("banner-1");
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->position, engine::sdk::BannerPosition::BottomCenter);
  EXPECT_TRUE(state->shown);
  EXPECT_EQ(state->backgroundColor, engine::Color::clear);

  // The banner fills 1 s after its request; the extra 0.1 s covers the frames around it. Until
  // then the background is clear.
  StepSeconds(1.1);
  EXPECT_EQ(state->backgroundColor, engine::Color::white) << "the first loaded banner takes the game's colour";
  EXPECT_EQ(bannersLoaded, (std::vector<std::string>{"banner-1 0.000000"}));
  ASSERT_EQ(Sent("AD_BANNER_REQ_FILLED"), 1);
  // The network name is sent in lower case, so BannerNet arrives as bannernet.
  EXPECT_EQ(Parameter<std::string>("AD_BANNER_REQ_FILLED", "NetworkName"), "bannernet");
  EXPECT_EQ(Parameter<std::string>("AD_BANNER_REQ_FILLED", "LineItemName"), "na");
  EXPECT_EQ(Parameter<double>("AD_BANNER_REQ_FILLED", "EstValue"), 0.0004);
  EXPECT_EQ(design->Count("AD_BANNER_REQ_FILLED"), 1) << "to every destination";
  EXPECT_EQ(UserProperties::OV_estLTV_Banner(), "0.000400");
  EXPECT_EQ(UserProperties::OV_count_Banner(), "0") << "banner impressions are not counted as shows";
  ASSERT_EQ(attribution.AdRevenues().size(), 1u);
  EXPECT_EQ(attribution.AdRevenues()[0].adUnit, "banner-1");

  OV_AdUtility::HideBanner();
  EXPECT_FALSE(state->shown);
  OV_AdUtility::ShowBanner();
  EXPECT_TRUE(state->shown);
}

TEST_F(AdManagerTest, ABannerThatFailsToLoadIsReportedAndNotAskedForAgain) {
  sdk.QueueLoad(AdFormat::Interstitial, Pending());
  sdk.QueueLoad(AdFormat::Rewarded, Pending());
  sdk.QueueLoad(AdFormat::Banner, LoadAnswer{false, AdErrorCode::NoNetwork, 0, {}});
  Start();
  // Long enough to expose a retry: on the interstitial's waits of 2, 4, 8, 16 and 32 s, five more
  // requests would fall within the first 62 s or so.
  StepSeconds(100);
  EXPECT_EQ(Sent("AD_BANNER_REQ_ERROR"), 1);
  EXPECT_EQ(Parameter<std::string>("AD_BANNER_REQ_ERROR", "Code"), "NoNetwork");
  EXPECT_EQ(sdk.LoadCount(AdFormat::Banner), 1);
}

// Two rules are separate here. A purchase needs revenue above zero whatever its precision, while
// the lifetime value skips estimated revenue. With 0.003 exact, -1 undisclosed, 0.004 estimated
// and 0.001 of no stated precision, purchases go 1, 1, 2, 3 and the lifetime value goes 0.003,
// 0.003, 0.003, 0.004.
TEST_F(AdManagerTest, OnlyRevenueAboveZeroIsLoggedAsAPurchaseAndOnlyTrustedValuesAddToTheLifetimeValue) {
  struct Case {
    const char* story;
    LoadAnswer ad;
    int purchases;         // on the app-events destination, cumulative
    double roasValue;      // of the cloud's impression event
    const char* estLtvRv;  // cumulative
    const char* undisclosedRv;
  };
  const std::vector<Case> cases{
      {"exact revenue", Filled(0, 0.003, "exact"), 1, 0.003, "0.003000", "0"},
      {"undisclosed revenue of a network that keeps it", Filled(0, -1, "undisclosed", "Facebook"), 1, 0, "0.003000",
       "1"},
      {"estimated revenue", Filled(0, 0.004, "estimated"), 2, 0.004, "0.003000", "1"},
      {"revenue of an unknown precision", Filled(0, 0.001, ""), 3, 0.001, "0.004000", "1"},
  };
  sdk.QueueLoad(AdFormat::Interstitial, Pending());
  sdk.QueueLoad(AdFormat::Banner, Pending());
  // The answers are used up in order, one per load. Each show makes room for the next load, so
  // turn i of the loop below shows the ad of case i, and the pending answer serves the load after
  // the last show.
  for (const Case& c : cases) sdk.QueueLoad(AdFormat::Rewarded, c.ad);
  sdk.QueueLoad(AdFormat::Rewarded, Pending());
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.story);
    StepSeconds(1.5);
    ASSERT_TRUE(OV_AdUtility::ShowRewardedAd("Chest", ""));
    StepFrames(1);
    EXPECT_EQ(appEvents->Count("purchase"), c.purchases);
    // The recorded events add up over the cases, so each turn checks the earlier purchases again.
    // A purchase without a value becomes -1 and fails too.
    for (const auto& e : appEvents->Events()) {
      if (e.name == "purchase") {
        EXPECT_GT(e.value.value_or(-1), 0.0) << "never a negative purchase";
      }
    }
    const auto* impression = cloud->Last("ad_impression");
    ASSERT_NE(impression, nullptr);
    ASSERT_NE(impression->Find("value"), nullptr);
    EXPECT_EQ(*impression->Find("value"), engine::sdk::AnalyticsParameterValue(c.roasValue));
    EXPECT_EQ(UserProperties::OV_estLTV_RV(), c.estLtvRv);
    EXPECT_EQ(UserProperties::OV_undisclosed_RV(), c.undisclosedRv);
  }
  // These describe the last ad shown, the one with an empty precision: it is not undisclosed, and
  // its precision type is 3 where exact revenue gives 1.
  EXPECT_EQ(Callback("rwShown", "Undisclosed"), "0");
  EXPECT_EQ(Callback("rwShown", "precType"), "3");
}

}  // namespace
}  // namespace ads_test
