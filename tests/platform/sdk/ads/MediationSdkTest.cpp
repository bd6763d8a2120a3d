/*
 * Drives the ad SDK of a World through loads, shows, banners and start-up, and checks which
 * callbacks come and in what order. The fixture turns the callbacks it subscribes to into text
 * lines in one shared vector, so a test compares whole sequences at once. A test first queues an
 * answer or sets a simulation, then makes the request, then steps the world, since the answers
 * arrive only while frames run. The last test stands apart: it needs no world and checks how
 * simulation settings are read from JSON.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdk/ads/MediationSdk.h"

namespace engine::sdk {
namespace {

// Waits are counted in frames of this length, so the tests stop clearly before and clearly after a
// due time instead of exactly on it. A 0.5 s delay, for example, is probed at 0.4 s and again at
// 0.6 s.
constexpr float Frame = 1.0f / 60.0f;

// Every callback of the SDK as one line, in the order it came.
class MediationSdkTest : public ::testing::Test {
 protected:
  // Must stay above sdk: members are initialised in the order of declaration, and the reference
  // below is fetched from this world.
  World world;
  MediationSdk& sdk = world.Get<MediationSdk>();
  std::vector<std::string> calls;

  // Subscribes before a test makes its first request, so no callback is missed. Record covers the
  // callbacks that interstitial and rewarded ads share; the reward and the banner callbacks are
  // added by hand. The lambdas hold this, which is fine because the world is a member of the same
  // fixture.
  void SetUp() override {
    sdk.Initialized.Add([this](const SdkConfiguration& c) { calls.push_back("initialized " + c.countryCode); });
    Record("int", sdk.InterstitialEvents);
    Record("rw", sdk.RewardedEvents);
    sdk.RewardedEvents.RewardReceived.Add(
        [this](const std::string& unit, const Reward&, const AdInfo&) { calls.push_back("rw reward " + unit); });
    auto& banner = sdk.BannerEvents;
    banner.Loaded.Add([this](const std::string& unit, const AdInfo&) { calls.push_back("banner loaded " + unit); });
    banner.LoadFailed.Add([this](const std::string& unit, const AdErrorInfo& e) {
      calls.push_back("banner failed " + unit + " " + std::string(AdErrorCodeName(e.code)));
    });
    banner.RevenuePaid.Add([this](const std::string& unit, const AdInfo& info) {
      // std::to_string prints a double with six decimals, so a revenue of 0.5 is expected as
      // 0.500000 and 0.004 as 0.004000.
      calls.push_back("banner paid " + unit + " " + std::to_string(info.revenue));
    });
  }

  // The lambdas copy tag because they outlive this call; a reference would dangle, as the callers
  // pass literals that become temporary strings.
  void Record(const std::string& tag, MediationSdk::FullscreenCallbacks& events) {
    events.Loaded.Add([this, tag](const std::string& unit, const AdInfo& info) {
      calls.push_back(tag + " loaded " + unit + " " + std::string(AdFormatLabel(info.format)));
    });
    events.LoadFailed.Add([this, tag](const std::string& unit, const AdErrorInfo& e) {
      calls.push_back(tag + " load failed " + unit + " " + std::string(AdErrorCodeName(e.code)));
    });
    events.Displayed.Add([this, tag](const std::string& unit, const AdInfo& info) {
      calls.push_back(tag + " displayed " + unit + " " + info.placement);
    });
    events.RevenuePaid.Add(
        [this, tag](const std::string& unit, const AdInfo&) { calls.push_back(tag + " paid " + unit); });
    events.Hidden.Add(
        [this, tag](const std::string& unit, const AdInfo&) { calls.push_back(tag + " hidden " + unit); });
    events.DisplayFailed.Add([this, tag](const std::string& unit, const AdErrorInfo& e, const AdInfo&) {
      calls.push_back(tag + " display failed " + unit + " " + std::string(AdErrorCodeName(e.code)));
    });
  }

  void StepSeconds(double seconds) { world.StepSeconds(seconds, Frame); }
  // Hands over the lines and leaves the vector empty, so each expectation sees only what came
  // since the last Take. Calling it without using the result just discards lines of no interest.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

TEST_F(MediationSdkTest, InitialisationKeepsKeyAndUnitsAndReportsTheConfigurationInALaterFrame) {
  // The answer has to be set before InitializeSdk, which uses it. It is due after 0.5 s: nothing
  // at 0.4 s, reported by 0.6 s.
  sdk.SetConfigurationAnswer({"DE", ConsentDialogState::Applies}, 0.5);
  sdk.SetSdkKey("key-123");
  sdk.InitializeSdk({"banner-1", "int-1", "rw-1"});
  EXPECT_FALSE(sdk.IsInitialized());
  StepSeconds(0.4);
  EXPECT_TRUE(calls.empty());
  StepSeconds(0.2);
  EXPECT_TRUE(sdk.IsInitialized());
  EXPECT_EQ(Take(), (std::vector<std::string>{"initialized DE"}));
  EXPECT_EQ(sdk.SdkKey(), "key-123");
  EXPECT_EQ(sdk.AdUnitIds(), (std::vector<std::string>{"banner-1", "int-1", "rw-1"}));
  EXPECT_EQ(sdk.Configuration().consentDialogState, ConsentDialogState::Applies);
}

TEST_F(MediationSdkTest, ScriptedLoadsFillAfterTheirDelayOrFailWithTheirCode) {
  LoadAnswer filled;
  filled.delaySeconds = 2;
  filled.info.networkName = "NetA";
  filled.info.revenue = 0.02;
  sdk.QueueLoad(AdFormat::Interstitial, filled);
  // A delay of 0 still means a later frame, not the load call itself; the single step below is
  // enough to bring the failure.
  sdk.QueueLoad(AdFormat::Rewarded, LoadAnswer{false, AdErrorCode::NetworkTimeout, 0, {}});

  sdk.LoadInterstitial("int-1");
  sdk.LoadRewardedAd("rw-1");
  world.Step(Frame);
  EXPECT_EQ(Take(), (std::vector<std::string>{"rw load failed rw-1 NetworkTimeout"}));
  EXPECT_FALSE(sdk.IsRewardedAdReady("rw-1"));

  // One frame and 1.9 s make about 1.92 s, short of the 2 s delay; the next 0.2 s carry the clock
  // past it.
  StepSeconds(1.9);
  EXPECT_FALSE(sdk.IsInterstitialReady("int-1"));
  StepSeconds(0.2);
  EXPECT_EQ(Take(), (std::vector<std::string>{"int loaded int-1 INTER"}));
  EXPECT_TRUE(sdk.IsInterstitialReady("int-1"));
  EXPECT_FALSE(sdk.IsInterstitialReady("int-2")) << "ready per unit";
  EXPECT_EQ(sdk.LoadCount(AdFormat::Interstitial), 1);
  // The request is stamped when the load is called, before the first step, hence exactly 0.
  EXPECT_EQ(sdk.LoadRequests()[0].time, 0.0);
}

TEST_F(MediationSdkTest, AShownAdIsDisplayedPaidAndHiddenAfterItsLengthAndIsUsedUp) {
  // No load answer is queued here, so the default simulation fills the ad, and one frame is enough
  // for it.
  sdk.LoadInterstitial("int-1");
  world.Step(Frame);
  Take();
  sdk.QueueShow(AdFormat::Interstitial, ShowAnswer{true, AdErrorCode::DisplayFailed, 3, true, true});
  sdk.ShowInterstitial("int-1", "LevelLoad");
  // The state changes inside the show call, while the displayed callback waits for the next step.
  // The ad is no longer ready from this moment on.
  EXPECT_TRUE(sdk.IsShowing());
  EXPECT_FALSE(sdk.IsInterstitialReady("int-1"));

  // A second show while the first is on screen is refused with AlreadyShowing. It leaves the
  // running ad alone, which still hides after its own 3 s.
  sdk.ShowInterstitial("int-1", "again");
  world.Step(Frame);
  EXPECT_EQ(Take(), (std::vector<std::string>{"int displayed int-1 LevelLoad", "int paid int-1",
                                              "int display failed int-1 AlreadyShowing"}));
  StepSeconds(3);
  EXPECT_EQ(Take(), (std::vector<std::string>{"int hidden int-1"}));
  EXPECT_FALSE(sdk.IsShowing());

  // The one loaded ad was used by the first show, so without a new load this one fails with
  // AdNotReady.
  sdk.ShowInterstitial("int-1", "");
  world.Step(Frame);
  EXPECT_EQ(Take(), (std::vector<std::string>{"int display failed int-1 AdNotReady"}));
  // Counts requests, not successes: one ad shown and two refusals make 3.
  EXPECT_EQ(sdk.ShowCount(AdFormat::Interstitial), 3);
}

TEST_F(MediationSdkTest, ARewardedAdRewardsBeforeItsHideOnlyWhenWatchedToTheEnd) {
  struct Case {
    ShowAnswer show;
    std::vector<std::string> expected;
  };
  // A length of 0 lets a whole show, from displayed to hidden, fit in the single step below. With
  // the last two flags on, the paid and reward lines appear; with both off only displayed and
  // hidden remain. A show that fails gives one line although those flags are on.
  const std::vector<Case> cases{
      {ShowAnswer{true, AdErrorCode::DisplayFailed, 0, true, true},
       {"rw displayed rw-1 Chest", "rw paid rw-1", "rw reward rw-1", "rw hidden rw-1"}},
      {ShowAnswer{true, AdErrorCode::DisplayFailed, 0, false, false}, {"rw displayed rw-1 Chest", "rw hidden rw-1"}},
      {ShowAnswer{false, AdErrorCode::DisplayFailed, 0, true, true}, {"rw display failed rw-1 DisplayFailed"}},
  };
  for (const Case& c : cases) {
    // Every case loads afresh, because the show uses up the ad even when displaying it fails.
    sdk.LoadRewardedAd("rw-1");
    world.Step(Frame);
    Take();
    sdk.QueueShow(AdFormat::Rewarded, c.show);
    sdk.ShowRewardedAd("rw-1", "Chest");
    world.Step(Frame);
    EXPECT_EQ(Take(), c.expected);
    EXPECT_FALSE(sdk.IsRewardedAdReady("rw-1"));
    EXPECT_FALSE(sdk.IsShowing());
  }
}

TEST_F(MediationSdkTest, ABannerLoadsPaysItsImpressionAndKeepsItsStateUntilDestroyed) {
  LoadAnswer slow;
  slow.delaySeconds = 1;
  slow.info.revenue = 0.5;
  sdk.QueueLoad(AdFormat::Banner, slow);
  // Creating the banner starts its load, so the slow answer must already be queued.
  sdk.CreateBanner("banner-1", BannerPosition::BottomCenter);
  sdk.SetBannerBackgroundColor("banner-1", Color::clear);
  // Called about a second before the ad arrives: the shown flag and the colour belong to the
  // banner and are kept across the load.
  sdk.ShowBanner("banner-1");
  StepSeconds(1.1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"banner loaded banner-1", "banner paid banner-1 0.500000"}));
  ASSERT_NE(sdk.BannerOf("banner-1"), nullptr);
  EXPECT_TRUE(sdk.BannerOf("banner-1")->shown);
  EXPECT_EQ(sdk.BannerOf("banner-1")->backgroundColor, Color::clear);
  sdk.HideBanner("banner-1");
  EXPECT_FALSE(sdk.BannerOf("banner-1")->shown);

  // A banner destroyed before its answer hears nothing.
  sdk.QueueLoad(AdFormat::Banner, slow);
  sdk.CreateBanner("banner-2", BannerPosition::TopCenter);
  // The load is still pending with 1 s to go; the 2 s below run well past that and must stay
  // silent.
  sdk.DestroyBanner("banner-2");
  StepSeconds(2);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(sdk.BannerOf("banner-2"), nullptr);
}

TEST_F(MediationSdkTest, WithoutScriptTheSimulationDecidesFillTimesRewardAndRevenue) {
  MediationSimulation simulation;
  simulation.loadSeconds = 1.5;
  simulation.showSeconds = 10;
  simulation.rewardedWatchedToEnd = false;
  simulation.revenue = 0.004;
  simulation.precision = "estimated";
  simulation.bannerRefreshSeconds = 30;
  sdk.SetSimulation(simulation);

  AdInfo loaded;
  // An extra listener beside the fixture's own, because the recorded lines leave out most of the
  // ad info. It writes to a local, which must outlive the stepping.
  sdk.RewardedEvents.Loaded.Add([&](const std::string&, const AdInfo& info) { loaded = info; });
  sdk.LoadRewardedAd("rw-1");
  StepSeconds(1.6);
  EXPECT_EQ(loaded.revenue, 0.004);
  EXPECT_EQ(loaded.revenuePrecision, "estimated");
  EXPECT_EQ(loaded.networkName, "LocalNetwork");
  // The simulated load time in milliseconds: 1.5 s gives 1500.
  EXPECT_EQ(loaded.waterfall.latencyMillis, 1500.0);
  sdk.ShowRewardedAd("rw-1", "");
  StepSeconds(9.9);
  EXPECT_TRUE(sdk.IsShowing());
  StepSeconds(0.2);
  EXPECT_FALSE(sdk.IsShowing());
  // The ad ran its full 10 s and was hidden, but the simulation says it was not watched to the
  // end, so no reward line may exist.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "rw reward rw-1"), 0);

  sdk.CreateBanner("banner-1", BannerPosition::BottomCenter);
  Take();
  StepSeconds(65);
  // With a 30 s refresh and 1.5 s per load the payments fall at about 1.5, 33 and 64.5 s. A fourth
  // would come at about 96 s, outside the 65 s stepped.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "banner paid banner-1 0.004000"), 3)
      << "1.5 s after creation, then every refresh plus load time";

  simulation.fillRate = 0;
  sdk.SetSimulation(simulation);
  sdk.LoadInterstitial("int-1");
  // Drops the banner lines gathered above. The next banner refresh is far beyond the 2 s stepped
  // below, so only the interstitial's failure can appear.
  Take();
  StepSeconds(2);
  EXPECT_EQ(Take(), (std::vector<std::string>{"int load failed int-1 NoFill"}));
}

TEST(MediationSimulation, ReadsItsSettingsFromJsonAndKeepsDefaultsForBadValues) {
  LogCapture log;
  const auto simulation = MediationSimulation::FromJson(
      R"({"fillRate": 0.5, "loadSeconds": 3, "rewardedWatchedToEnd": false, "revenue": "lots"})", "ads.json");
  ASSERT_TRUE(simulation.has_value());
  EXPECT_FLOAT_EQ(simulation->fillRate, 0.5f);
  EXPECT_EQ(simulation->loadSeconds, 3.0);
  EXPECT_FALSE(simulation->rewardedWatchedToEnd);
  EXPECT_EQ(simulation->revenue, 0.01);
  EXPECT_TRUE(log.Contains(LogType::Error, "\"revenue\" has the wrong type"));

  EXPECT_FALSE(MediationSimulation::FromJson("[1, 2]", "ads.json").has_value());
  EXPECT_TRUE(log.Contains(LogType::Error, "Ad simulation ads.json is not a JSON object"));
}

}  // namespace
}  // namespace engine::sdk
