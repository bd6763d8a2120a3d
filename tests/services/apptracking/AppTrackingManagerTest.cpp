/*
 * Covers the path from the services' tracking calls to the attribution SDK: starting it, receiving
 * the attribution, and sending consent, token, record and ad-revenue events. The manager under
 * test is the facade's static one, and Initialize gives it its settings; consent events need those
 * settings, while events that bring their own token do not. The attribution arrives later and is
 * copied into user properties, which are pushed to the analytics destinations. SDK failures are
 * provoked on purpose to show which calls log them, which pass them on, and that tokens stay out
 * of the log.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "services/Orvelle.h"
#include "services/apptracking/AppTrackingManager.h"
#include "services/apptracking/OV_AppTrackingAnalyticUtility.h"
#include "services/userproperties/UserProperties.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/services/analytics/AnalyticsTestSupport.h"
#include "tests/services/userproperties/PushedProperties.h"

namespace Zembrio::Orvelle {
namespace {

using engine::sdk::AttributionSdk;
using Pairs = std::vector<std::pair<std::string, std::string>>;
using Strings = std::vector<std::string>;

// Analytics is started before a test body runs, because attribution values and missing ad
// information are reported through the analytics destinations as well as to the SDK.
class AppTrackingManagerTest : public services_test::ServicesTest {
 protected:
  AttributionSdk& sdk = world.Get<AttributionSdk>();
  AppTrackingManager& tracking = Orvelle::AppTrackingManager;

  void SetUp() override {
    ServicesTest::SetUp();
    services_test::StartAnalytics(world);
  }

  // Sets just the tokens these tests look for; the remaining fields keep their defaults.
  static AppTrackingManagerConfig Config() {
    AppTrackingManagerConfig config;
    config.appToken = "app7token";
    config.ucsId = "ucs001";
    config.ltvGoal1Token = "ltv001";
    return config;
  }
};

TEST_F(AppTrackingManagerTest, StartsTheSdkOnceAndKeepsTheAttributionWhenItArrives) {
  // The facade object has to exist before Initialize, since the routine runner is created as its
  // child, as checked below.
  auto& facade = world.CreateObject("Orvelle");
  tracking.Initialize(Config());
  tracking.Initialize(AppTrackingManagerConfig{});  // ignored

  // The second Initialize passed an empty configuration. The app token and the goal token still
  // being the first ones proves that the call changed nothing.
  ASSERT_TRUE(sdk.IsStarted());
  EXPECT_EQ(sdk.Config()->appToken, "app7token");
  EXPECT_EQ(sdk.Config()->environment, engine::sdk::AttributionEnvironment::Production);
  EXPECT_EQ(sdk.Config()->logLevel, engine::sdk::AttributionLogLevel::Suppress);
  EXPECT_EQ(tracking.GetLTVGoal1Token(), "ltv001");
  auto* runner = world.Find("AnalyticsRoutineRunner");
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(runner->transform().parent(), &facade.transform());
  ASSERT_NE(world.Find("AttributionSdk"), nullptr);

  // Events do not wait for the attribution.
  tracking.TrackUCS(true);
  StepFrames(5);
  // Being initialized here means that the attribution has arrived, not that the SDK has started.
  // Code that waits for this flag before sending would hold events back without need.
  EXPECT_FALSE(tracking.IsInitialized());
  EXPECT_EQ(sdk.Count("ucs001"), 1);

  // The three values are the tracker token, the tracker name and the device's identifier, and each
  // ends up in its own user property after one frame.
  sdk.SetAttribution({"trk001", "Organic", "dev-1"});
  StepFrames(1);
  EXPECT_TRUE(tracking.IsInitialized());
  EXPECT_EQ(UserProperties::OV_Tracker(), "trk001");
  EXPECT_EQ(UserProperties::OV_TrackerName(), "Organic");
  EXPECT_EQ(UserProperties::OV_UID(), "dev-1");

  sdk.SetAttribution({"trk002", "Campaign A", "dev-1"});
  StepFrames(1);
  // The whole history of pushed values is compared, repeats included. Adding or removing a push of
  // the tracker name breaks this line even when the final value is right.
  EXPECT_EQ(services_test::PushedValues(*cloud, "OV_TrackerName"), (Strings{"Organic", "Organic", "Campaign A"}));
}

TEST_F(AppTrackingManagerTest, ConsentEventCarriesOkAndNeedsItsToken) {
  tracking.TrackUCS(true);  // before Initialize: no settings
  EXPECT_TRUE(sdk.Events().empty());

  tracking.Initialize(Config());
  // The count of 2 below also shows that the consent given before Initialize was dropped and not
  // queued: a queued one would make it 3.
  tracking.TrackUCS(true);
  tracking.TrackUCS(false);
  ASSERT_EQ(sdk.Count("ucs001"), 2);
  EXPECT_EQ(sdk.Events()[0].callbackParameters, (Pairs{{"ok", "1"}}));
  EXPECT_EQ(sdk.Events()[1].callbackParameters, (Pairs{{"ok", "0"}}));

  // TrackUCS catches the SDK's exception itself, so the caller carries on. The log line has the
  // method and the SDK's message but not the token.
  sdk.FailEventsWith("sdk down");
  tracking.TrackUCS(true);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Exception in AppTrackingManager.TrackUCS -> sdk down"));
  EXPECT_FALSE(log.Contains("ucs001"));
}

TEST_F(AppTrackingManagerTest, AnEventRecordBecomesOneSdkEventWithRevenueOnlyWhenItHasACurrency) {
  // The running level session supplies the progress values, so it must start before the event is
  // tracked.
  services_test::FakeLevelManager::StartSession(19, "Sa");
  AppTrackingEvent paid("rev001");
  paid.setRevenue(0.25, "USD");
  paid.addCallbackParameter("CT", "B");
  paid.addPartnerParameter("net", "x");
  paid.setTransactionId("t-1");
  paid.setCallbackId("c-1");
  AppTrackingEvent noCurrency("rev002");
  noCurrency.setRevenue(0.5, "");

  // The flag asks for the level progress to be added. It is set for the first record and clear for
  // the second.
  tracking.TrackEvent(paid, true);
  tracking.TrackEvent(noCurrency, false);

  const auto* sent = sdk.Last("rev001");
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->revenue, 0.25);
  EXPECT_EQ(sent->currency, "USD");
  // The progress first, each as text, then the record's own pairs.
  Strings keys;
  // Only the keys are compared here, because the order is the point: four progress keys, then the
  // record's own CT. The session's values are checked one by one below.
  for (const auto& [key, value] : sent->callbackParameters) keys.push_back(key);
  EXPECT_EQ(keys, (Strings{"LevelIndex", "LevelTag", "TriggerAction", "PrevOppLevelIndex", "CT"}));
  // The session holds the level as the number 19, while callback parameters are text.
  EXPECT_EQ(sent->Find("LevelIndex"), "19");
  EXPECT_EQ(sent->Find("LevelTag"), "Sa");
  EXPECT_EQ(sent->Find("CT"), "B");
  EXPECT_EQ(sent->partnerParameters, (Pairs{{"net", "x"}}));
  EXPECT_EQ(sent->transactionId, "t-1");
  EXPECT_EQ(sent->callbackId, "c-1");
  // The record asked for 0.5 but named no currency. The event is still sent, with its revenue left
  // unset rather than zero.
  EXPECT_FALSE(sdk.Last("rev002")->revenue);
}

// Four calls lead to one SDK report. A null pointer becomes an analytics event, a value that is
// not a number becomes a warning, and a negative revenue, here -1, is not reported to the SDK.
TEST_F(AppTrackingManagerTest, AdRevenueIsReportedInDollarsOnlyWhenKnownAndMissingInformationIsAnAnalyticsEvent) {
  const AppTrackingAdInfo info{0.0125, "netA", "unit-1", "LevelEnd"};
  tracking.TrackRevenue(&info);
  tracking.TrackRevenue(nullptr);
  const AppTrackingAdInfo broken{std::numeric_limits<double>::quiet_NaN(), "netA", "unit-1", "LevelEnd"};
  tracking.TrackRevenue(&broken);
  const AppTrackingAdInfo undisclosed{-1, "netB", "unit-1", "LevelEnd"};
  tracking.TrackRevenue(&undisclosed);

  ASSERT_EQ(sdk.AdRevenues().size(), 1u);
  const auto& report = sdk.AdRevenues()[0];
  // The source name is the manager's own constant; network, ad unit and placement are copied from
  // the ad information.
  EXPECT_EQ(report.source, AppTrackingManager::AdRevenueSource);
  EXPECT_EQ(report.revenue, 0.0125);
  EXPECT_EQ(report.currency, "USD");
  EXPECT_EQ(report.network, "netA");
  EXPECT_EQ(report.adUnit, "unit-1");
  EXPECT_EQ(report.placement, "LevelEnd");
  // The missing information is announced once at each of the three analytics destinations, so one
  // null pointer gives three recorded events.
  for (auto* destination : {design.get(), cloud.get(), appEvents.get()})
    EXPECT_EQ(destination->Count("AdInfo is NULL!"), 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "not a number; nothing reported"));
}

TEST_F(AppTrackingManagerTest, TokenEventsNeedATokenAndEveryFailureIsLoggedWithoutIt) {
  OV_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent("", false, {{"LevelIndex", "19"}});
  EXPECT_TRUE(sdk.Events().empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "EVENT TOKEN IS EMPTY"));

  OV_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent("lvl20x", false, {{"b", "2"}, {"a", "1"}});
  tracking.TrackEvent("opp001", {{"status", "showed"}}, false);
  // The pairs keep the order in which they were given, "b" before "a". Keeping them in a sorted
  // map on the way would fail here.
  EXPECT_EQ(sdk.Last("lvl20x")->callbackParameters, (Pairs{{"b", "2"}, {"a", "1"}}));
  EXPECT_EQ(sdk.Last("opp001")->callbackParameters, (Pairs{{"status", "showed"}}));

  // The same SDK failure shows two contracts. The two calls that take a token catch and log it,
  // each with its own wording, while the overload that takes an event record lets it reach the
  // caller.
  sdk.FailEventsWith("attribution SDK not started");
  OV_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent("lvl20x", false);
  tracking.TrackEvent("opp001", {{"status", "showed"}}, true);
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error,
                   "Send App Tracking Analytic exception - while sending an event: attribution SDK not started"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "Exception in AppTrackingManager.TrackEvent -> attribution SDK not started"));
  EXPECT_THROW(tracking.TrackEvent(AppTrackingEvent("opp001"), false), std::runtime_error);
  EXPECT_FALSE(log.Contains("lvl20x"));
  EXPECT_FALSE(log.Contains("opp001"));
}

}  // namespace
}  // namespace Zembrio::Orvelle
