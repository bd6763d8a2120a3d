/*
 * Checks when an interstitial request becomes a shown ad, and what is reported along the way. A
 * request first meets a 1 s spam guard, then the 30 s show gap, then the question whether an ad is
 * loaded; how far it gets decides which opportunity events and which status are sent. The tests
 * run on absolute times since the start of the process, so the steps within a test depend on the
 * ones before. They also cover the waits between failed loads and the time spent in the
 * background.
 */
#include <gtest/gtest.h>

#include "platform/prefs/Preferences.h"
#include "services/userproperties/UserProperties.h"
#include "tests/services/ads/AdsFixture.h"

namespace ads_test {
namespace {

using Zembrio::Orvelle::UserProperties;

class InterstitialTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // With rewarded and banner loads left pending, only interstitials produce load results and
    // revenue in these tests.
    sdk.QueueLoad(AdFormat::Rewarded, Pending());
    sdk.QueueLoad(AdFormat::Banner, Pending());
  }

  // The last value pushed for a user property to the cloud destination.
  std::optional<std::string> PushedProperty(std::string_view name) const {
    // The loop runs to the end without a break, so a later push of the same property replaces an
    // earlier one; empty means it was never pushed.
    std::optional<std::string> value;
    for (const auto& [property, text] : cloud->UserProperties())
      if (property == name) value = text;
    return value;
  }
};

TEST_F(InterstitialTest, TheSpamGuardAndTheShowGapDecideWhichRequestsBecomeShownAds) {
  // The SDK starts one frame after Start and the load is requested then, so a delay one frame
  // short of 2 s puts the fill at 2 s.
  sdk.QueueLoad(AdFormat::Interstitial, Filled(2.0 - 1.0 / 60));  // ready from 2 s
  sdk.QueueLoad(AdFormat::Interstitial, Filled(1.0));             // the next, soon after the first closes
  sdk.QueueShow(AdFormat::Interstitial, ShowAnswer{true, AdErrorCode::DisplayFailed, 5, true, true});
  int showsWhenStarted = -1;
  int startEventsWhenStarted = -1;
  // The counts are copied inside the handler, because after ShowInterstitialAd returns both are
  // already 1 and the order could no longer be seen.
  OV_AdUtility::InterstitialStarted.Add([&] {
    showsWhenStarted = sdk.ShowCount(AdFormat::Interstitial);
    startEventsWhenStarted = Sent("AD_INT_START_AppLovin");
  });
  Start();
  StepUntil(2.05);
  EXPECT_TRUE(OV_AdUtility::IsInterstitialReady());
  EXPECT_TRUE(OV_AdUtility::IsInterstitialInShowGap());

  // 10 s: ready, but within the first 30 s of the process.
  StepUntil(10);
  EXPECT_TRUE(OV_AdUtility::ShowInterstitialAd("LevelLoad")) << "ready counts, shown or not";
  EXPECT_EQ(attribution.Count("intOpp"), 1);
  EXPECT_EQ(Callback("intOpp", "first"), "10.00");
  EXPECT_EQ(Callback("intOpp", "status"), "gapNotReached");
  EXPECT_EQ(Sent("AD_INT_OPP"), 1);
  EXPECT_NEAR(Parameter<float>("AD_INT_OPP", "first").value_or(0), 10.0f, 0.01f);
  // AD_INT_OPP counts each request past the spam guard, AD_INT_EOPP only those that also come
  // after the show gap.
  EXPECT_EQ(Sent("AD_INT_EOPP"), 0);

  // 10.5 s: within 1 s of the last accepted request: nothing at all.
  StepUntil(10.5);
  EXPECT_TRUE(OV_AdUtility::ShowInterstitialAd("Shop"));
  EXPECT_EQ(Sent("AD_INT_OPP"), 1);
  EXPECT_EQ(attribution.Count("intOpp"), 1);

  // 31 s: the gap has passed and an ad is loaded: it is shown.
  StepUntil(31);
  EXPECT_TRUE(OV_AdUtility::ShowInterstitialAd("LevelLoad"));
  // Measured from the last accepted request: 31 - 10 = 21 s. The ignored one at 10.5 s did not
  // move the mark, or this would be 20.50.
  EXPECT_EQ(Callback("intOpp", "gap"), "21.00");
  EXPECT_EQ(Callback("intOpp", "status"), "showed");
  EXPECT_NEAR(Parameter<float>("AD_INT_OPP", "gap").value_or(0), 21.0f, 0.01f);
  EXPECT_EQ(Sent("AD_INT_EOPP"), 1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"int start"}));
  EXPECT_EQ(showsWhenStarted, 0) << "InterstitialStarted comes before the show";
  EXPECT_EQ(startEventsWhenStarted, 0);
  EXPECT_EQ(Sent("AD_INT_START_AppLovin"), 1);
  EXPECT_EQ(Parameter<int>("AD_INT_START_AppLovin", "ShowOrder"), 1);
  EXPECT_EQ(Parameter<std::string>("AD_INT_START_AppLovin", "NetworkName"), "neta");
  EXPECT_EQ(Parameter<double>("AD_INT_START_AppLovin", "EstValue"), 0.002);
  EXPECT_EQ(Parameter<float>("AD_INT_START_AppLovin", "responseTime"), 120.0f);
  EXPECT_EQ(Last("AD_INT_START_AppLovin")->Find("from"), nullptr);
  EXPECT_EQ(Callback("intShown", "ShowOrder"), "1");
  EXPECT_EQ(Callback("intShown", "med"), "applovin");
  EXPECT_EQ(Callback("intShown", "adUnit"), "int-1");
  // Revenue is sent scaled by 100,000: 0.002 becomes 200.
  EXPECT_EQ(Callback("intShown", "rev"), "200");
  EXPECT_EQ(Callback("intShown", "respT"), "120.00");
  // The 120 is the whole waterfall's time; this is the entry of the network that filled, 80, and
  // not the 30 of the other one.
  EXPECT_EQ(Callback("intShown", "netRespT"), "80.00");
  EXPECT_EQ(Callback("intShown", "precType"), "1");
  EXPECT_EQ(Callback("intShown", "UserLTV"), "0.002000");
  ASSERT_EQ(sdk.ShowCount(AdFormat::Interstitial), 1);
  EXPECT_EQ(sdk.ShowRequests().back().placement, "LevelLoad");
  EXPECT_EQ(Prefs().GetInt("OV_count_INT"), 1);
  EXPECT_EQ(UserProperties::OV_count_INT(), "1");
  EXPECT_EQ(PushedProperty("OV_count_INT"), "1");
  EXPECT_EQ(UserProperties::OV_estLTV_INT(), "0.002000");

  // Closed 5 s later: the gap restarts there and the next ad is asked for at once.
  StepUntil(36.1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"int watched int-1 LevelLoad CLOSE", "int closed"}));
  EXPECT_EQ(sdk.LoadCount(AdFormat::Interstitial), 2);

  // 50 s: 14 s after the close, a loaded ad waits for the gap.
  StepUntil(50);
  EXPECT_TRUE(OV_AdUtility::ShowInterstitialAd("LevelLoad"));
  // Two clocks run side by side. The reported gap counts from the last accepted request, 50 - 31 =
  // 19 s, while the status depends on the time since the close, 50 - 36 = 14 s, which is under 30.
  EXPECT_EQ(Callback("intOpp", "gap"), "19.00");
  EXPECT_EQ(Callback("intOpp", "status"), "gapNotReached");
  // The accepted requests at 10, 31 and 50 s.
  EXPECT_EQ(Sent("AD_INT_OPP"), 3);
  EXPECT_EQ(Sent("AD_INT_EOPP"), 1);
  EXPECT_EQ(sdk.ShowCount(AdFormat::Interstitial), 1);
  StepSeconds(10);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(Prefs().GetInt("OV_count_INT"), 1);
}

TEST_F(InterstitialTest, AFailingLoadIsRetriedAfterGrowingWaitsEachFailureReported) {
  const std::vector<AdErrorCode> codes{AdErrorCode::NoFill,         AdErrorCode::NetworkError, AdErrorCode::NoFill,
                                       AdErrorCode::NetworkTimeout, AdErrorCode::NoNetwork,    AdErrorCode::NoFill,
                                       AdErrorCode::NoFill,         AdErrorCode::NoFill};
  for (AdErrorCode code : codes) sdk.QueueLoad(AdFormat::Interstitial, LoadAnswer{false, code, 0, {}});
  Start();
  StepFrames(1);  // the SDK's start: the first request
  const double frame = 1.0 / 60;
  // The wait doubles from 2 s and stays at 64 s from the sixth failure on.
  const std::vector<double> waits{2, 4, 8, 16, 32, 64, 64};
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // The queued failures have no delay, so two frames after a request its error has been
    // reported.
    StepUntil(sdk.LoadRequests().back().time + 2 * frame);
    ASSERT_EQ(Sent("AD_INT_REQ_ERROR"), static_cast<int>(i + 1));
    EXPECT_EQ(Parameter<std::string>("AD_INT_REQ_ERROR", "Code"), std::string(engine::sdk::AdErrorCodeName(codes[i])));
    // The eighth failure has no entry in waits; the request that follows it is the one filled
    // below.
    if (i == waits.size()) break;
    const int requests = sdk.LoadCount(AdFormat::Interstitial);
    // Brackets the retry within three frames. For the 2 s wait there must be no new request 117
    // frames from here, and exactly one after 120.
    StepUntil(Now() + waits[i] - 3 * frame);
    EXPECT_EQ(sdk.LoadCount(AdFormat::Interstitial), requests) << "still waiting before request " << requests + 1;
    StepUntil(Now() + 3 * frame);
    EXPECT_EQ(sdk.LoadCount(AdFormat::Interstitial), requests + 1) << "request " << requests + 1;
  }
  EXPECT_EQ(Last("AD_INT_REQ_ERROR")->Find("LevelIndex"), nullptr) << "no progress tracing";

  // A fill ends the waits: after the next show the ad is asked for at once.
  sdk.QueueLoad(AdFormat::Interstitial, Filled(0));
  sdk.QueueShow(AdFormat::Interstitial, ShowAnswer{false, AdErrorCode::DisplayFailed, 0, true, true});
  StepSeconds(64.1);
  ASSERT_TRUE(OV_AdUtility::IsInterstitialReady());
  const int requests = sdk.LoadCount(AdFormat::Interstitial);
  // True although the display fails: the failure arrives only in the next frame, after the call
  // has returned. The game still hears start, watched with ERROR, and closed.
  EXPECT_TRUE(OV_AdUtility::ShowInterstitialAd("Shop"));
  StepFrames(1);
  EXPECT_EQ(Sent("AD_INT_SHOW_ERROR"), 1);
  EXPECT_EQ(Parameter<std::string>("AD_INT_SHOW_ERROR", "Code"), "DisplayFailed");
  EXPECT_EQ(Take(), (std::vector<std::string>{"int start", "int watched int-1 Shop ERROR", "int closed"}));
  EXPECT_EQ(sdk.LoadCount(AdFormat::Interstitial), requests + 1);
  // More than 250 s have passed without a displayed ad, so the gap is long over, and only a
  // restart by the failed show could make this true.
  EXPECT_FALSE(OV_AdUtility::IsInterstitialInShowGap()) << "a display failure leaves the gap as it was";
}

TEST_F(InterstitialTest, TimeInTheBackgroundIsLeftOutOfTheOpportunityTimes) {
  sdk.QueueLoad(AdFormat::Interstitial, Pending());
  Start();
  StepUntil(2);
  world.SendApplicationPause(true);
  StepUntil(7);
  world.SendApplicationPause(false);
  StepUntil(10);
  OV_AdUtility::ShowInterstitialAd("");
  // 10 s since the start less the 5 s paused between 2 s and 7 s.
  EXPECT_EQ(Callback("intOpp", "first"), "5.00");
  EXPECT_EQ(Callback("intOpp", "status"), "gapNotReached");

  StepUntil(40);
  OV_AdUtility::ShowInterstitialAd("");
  // The pause ended before the request at 10 s, and its 5 s are taken off here as well: 40 - 10 -
  // 5 = 25.
  EXPECT_EQ(Callback("intOpp", "gap"), "25.00") << "30 s since the last request, less all 5 s away";
  EXPECT_EQ(Callback("intOpp", "status"), "notFilled");
  // The gap had passed at 40 s, so the request counts as an effective opportunity even with no ad
  // loaded.
  EXPECT_EQ(Sent("AD_INT_EOPP"), 1);
  EXPECT_EQ(Sent("AD_INT_START_AppLovin"), 0);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace ads_test
