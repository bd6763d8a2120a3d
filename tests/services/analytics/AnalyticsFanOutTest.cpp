// The fan-out as a sender sees it: what each destination gets, when it gets
// it, and what never goes out.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sdk/analytics/AppEventsSdk.h"
#include "platform/sdk/analytics/CloudAnalyticsSdk.h"
#include "platform/sdk/analytics/DesignAnalyticsSdk.h"
#include "platform/sdk/cloud/CloudPlatform.h"
#include "services/Orvelle.h"
#include "services/analytics/CloudAnalyticsHandler.h"
#include "services/analytics/OV_AnalyticsUtility.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/services/analytics/AnalyticsTestSupport.h"

namespace Zembrio::Orvelle {
namespace {

using engine::sdk::AnalyticsEventParameters;
using engine::sdk::AnalyticsParameterValue;
using services_test::FakeLevelManager;

// Serves both as the parameter list of the failing-destination suite and as the list of
// destinations checked inside it. That test maps whatever is neither Design nor Cloud to the
// app-events recording, so a platform added here needs its own branch there.
constexpr std::array<AnalyticPlatform, 3> All{AnalyticPlatform::Design, AnalyticPlatform::Cloud,
                                              AnalyticPlatform::AppEvents};

// Scripts what the cloud platform reports and how long it takes. Fields not set here keep their
// defaults; a platform that never reports is scripted separately, through the answers field.
engine::sdk::DependencyAnswer Answer(engine::sdk::DependencyStatus status, double delaySeconds = 0) {
  engine::sdk::DependencyAnswer answer;
  answer.status = status;
  answer.delaySeconds = delaySeconds;
  return answer;
}
constexpr auto Available = engine::sdk::DependencyStatus::Available;

// Sends both through the manager and through OV_AnalyticsUtility, which reach the same static
// object: enabling it here is what lets the utility's calls out. Results are read from the
// recordings design, cloud and appEvents.
class FanOutTest : public services_test::ServicesTest {
 protected:
  AnalyticManager& analytics = Orvelle::AnalyticManager;

  // Keeps the order of arrival, so comparing the whole list checks order, duplicates and the
  // absence of other events in one step.
  std::vector<std::string> Names(const Recording& destination) const {
    std::vector<std::string> names;
    for (const auto& e : destination.Events()) names.push_back(e.name);
    return names;
  }
  // Counts events only. User properties are not part of the sum and need their own check.
  int Total() const {
    return static_cast<int>(design->Events().size() + cloud->Events().size() + appEvents->Events().size());
  }
};

// ---- typed parameters per destination ----

TEST_F(FanOutTest, EachDestinationGetsTheParametersInItsOwnForm) {
  services_test::StartAnalytics(world);
  // The session must exist before the send, because the final true adds the progress parameters.
  // LevelIndex, LevelTag, PrevOppLevelIndex and TriggerAction in the table below come from there
  // and not from the caller's list.
  FakeLevelManager::StartSession(12, "Ba");
  OV_AnalyticsUtility::SendEventWithParameters("GD_LevelComplete",
                                               {{"Missing", nullptr},
                                                {"m_count", 3},
                                                {"m_big", 5000000000LL},
                                                {"m_ratio", 1.5f},
                                                {"m_exact", 0.25},
                                                {"m_won", true},
                                                {"Ratio", 1.5},
                                                {"Won", true},
                                                {"Name", std::string("Tooth")}},
                                               true);

  ASSERT_EQ(design->Count("GD_LevelComplete"), 1);
  EXPECT_TRUE(design->Last("GD_LevelComplete")->parameters.empty()) << "design events carry a name only";
  EXPECT_FALSE(design->Last("GD_LevelComplete")->value.has_value());

  const auto* atCloud = cloud->Last("GD_LevelComplete");
  const auto* atApp = appEvents->Last("GD_LevelComplete");
  ASSERT_TRUE(atCloud && atApp);
  // The literals give the expected type as well as the amount. For the cloud, an m_ key keeps a
  // number in its wide form, so int 3 becomes 3LL and 1.5f becomes a double, while a bool turns
  // into "True" even under m_. Other keys go as text, so 1.5 under Ratio becomes "1.5". App events
  // keep the type the caller used.
  struct Case {
    const char* key;
    AnalyticsParameterValue cloud;
    AnalyticsParameterValue appEvents;
  };
  for (const Case& c : {
           Case{"m_count", 3LL, 3},
           Case{"m_big", 5000000000LL, 5000000000LL},
           Case{"m_ratio", 1.5, 1.5f},
           Case{"m_exact", 0.25, 0.25},
           Case{"m_won", std::string("True"), true},
           Case{"Ratio", std::string("1.5"), 1.5},
           Case{"Won", std::string("True"), true},
           Case{"Name", std::string("Tooth"), std::string("Tooth")},
           Case{"LevelIndex", std::string("12"), 12},
           Case{"LevelTag", std::string("Ba"), std::string("Ba")},
           Case{"PrevOppLevelIndex", std::string("-1"), -1},
           Case{"TriggerAction", std::string("[NO_CLICKS_YET]"), std::string("[NO_CLICKS_YET]")},
       }) {
    // Must stop the test on a missing key, since the next line dereferences the result.
    ASSERT_NE(atCloud->Find(c.key), nullptr) << c.key;
    EXPECT_EQ(*atCloud->Find(c.key), c.cloud) << c.key;
    ASSERT_NE(atApp->Find(c.key), nullptr) << c.key;
    EXPECT_EQ(*atApp->Find(c.key), c.appEvents) << c.key;
  }
  EXPECT_EQ(atCloud->Find("Missing"), nullptr);
  EXPECT_EQ(atApp->Find("Missing"), nullptr);
  // One warning although two destinations carry parameters: the null entry is dropped once per
  // send, not once per destination.
  EXPECT_EQ(log.Count("Orvelle -> Value for key \"Missing\" is NULL! Extracting from dictionary..."), 1);
}

TEST_F(FanOutTest, AValueGoesAsTheCloudsOnlyParameterAndAsTheOthersValue) {
  services_test::StartAnalytics(world);
  OV_AnalyticsUtility::SendEventWithValue("GD_Wheel_LastSpin_Completed", 2);
  AnalyticsParameters stage{{"Stage", 4}};
  analytics.SendEvent("GD_StageComplete", stage, 0.5f);

  const auto* atDesign = design->Last("GD_Wheel_LastSpin_Completed");
  const auto* atCloud = cloud->Last("GD_Wheel_LastSpin_Completed");
  const auto* atApp = appEvents->Last("GD_Wheel_LastSpin_Completed");
  ASSERT_TRUE(atDesign && atCloud && atApp);
  EXPECT_EQ(atDesign->value, 2.0);
  // The cloud gets the value as a number under "Value", although a caller's key without m_ would
  // be turned into text. The stage event below shows both: Stage 4 arrives as "4", the value 0.5
  // as a number.
  EXPECT_EQ(atCloud->parameters, (AnalyticsEventParameters{{"Value", 2.0}}));
  EXPECT_FALSE(atCloud->value.has_value());
  EXPECT_EQ(atApp->value, 2.0);
  EXPECT_TRUE(atApp->parameters.empty());

  EXPECT_EQ(cloud->Last("GD_StageComplete")->parameters,
            (AnalyticsEventParameters{{"Stage", std::string("4")}, {"Value", 0.5}}))
      << "the value comes last";
  // Design drops Stage, as it drops all parameters here, but keeps the value.
  EXPECT_EQ(design->Last("GD_StageComplete")->value, 0.5);
  EXPECT_EQ(appEvents->Last("GD_StageComplete")->parameters, (AnalyticsEventParameters{{"Stage", 4}}));
}

TEST_F(FanOutTest, DestinationListsAreFollowedInOrderAndAnEmptyOneIsAnError) {
  services_test::StartAnalytics(world);
  // The 7 matches none of the destinations. It is skipped without ending the walk, so the Cloud
  // and Design entries after it are still served, and Cloud, listed twice, gets the event twice.
  const std::vector<AnalyticPlatform> cloudTwiceThenDesign{AnalyticPlatform::Cloud, static_cast<AnalyticPlatform>(7),
                                                           AnalyticPlatform::Cloud, AnalyticPlatform::Design};
  analytics.SendEvent("RC_ResponseTime", cloudTwiceThenDesign);
  EXPECT_EQ(cloud->Count("RC_ResponseTime"), 2);
  EXPECT_EQ(design->Count("RC_ResponseTime"), 1);
  EXPECT_EQ(appEvents->Count("RC_ResponseTime"), 0);

  const std::array<AnalyticPlatform, 1> appOnly{AnalyticPlatform::AppEvents};
  OV_AnalyticsUtility::SendEventWithParameters("ConfigTag", {{"ConfigID", "7"}}, false, appOnly);
  EXPECT_EQ(Names(*appEvents), std::vector<std::string>{"ConfigTag"});

  const std::span<const AnalyticPlatform> none;
  // The recordings still hold the events sent above, so the check is against this count and not
  // against zero.
  const int before = Total();
  analytics.SendEvent("A", none);
  analytics.SendEvent("B", 1.0f, none);
  AnalyticsParameters parameters{{"k", 1}};
  analytics.SendEvent("C", parameters, none);
  EXPECT_EQ(Total(), before);
  // The label-only and the value overload each log a message of their own, once. The overload with
  // parameters is covered by the unchanged total alone.
  EXPECT_EQ(log.Count("SendEvent (string label, params AnalyticPlatform[] platforms) - You should have at least one "
                      "AnalyticPlatform"),
            1);
  EXPECT_EQ(log.Count("SendEvent (string label, float value, params AnalyticPlatform[] platforms) - You should have "
                      "at least one AnalyticPlatform"),
            1);
}

// ---- deferral and the enabled switch ----

TEST_F(FanOutTest, EventsSentBeforeTheCloudPlatformReportsArriveInTheFrameItDoes) {
  // The answer is due after 0.5 s, so the 0.4 s step below ends while the calls are still waiting.
  world.Get<engine::sdk::CloudPlatform>().SetDependencyAnswer(Answer(Available, 0.5));
  analytics.Initialize();
  analytics.EnableAnalytics();
  OV_AnalyticsUtility::SendEvent("GD_First", false);
  OV_AnalyticsUtility::SendEventWithParameters("GD_Second", {{"Stage", 1}}, false);
  OV_AnalyticsUtility::SetUserProperty("OV_BuildNumber", "12");

  StepSeconds(0.4);
  EXPECT_FALSE(analytics.IsInitialized());
  EXPECT_EQ(Total(), 0);

  bool initialisedInThatFrame = false;
  // The bound of 60 frames ends the test with a failure, not a hang, if nothing is ever delivered.
  for (int frame = 0; frame < 60 && Total() == 0; ++frame) {
    const bool before = analytics.IsInitialized();
    StepFrames();
    // Rewritten every frame, and the loop stops at the first delivery, so the flag describes
    // exactly that frame. If delivery came one frame after initialisation, before would already be
    // true and the flag would end false.
    initialisedInThatFrame = !before && analytics.IsInitialized();
  }
  EXPECT_TRUE(initialisedInThatFrame) << "delivered in the first frame the platform is seen ready";
  // Design and app events wait for the cloud platform's answer as well, and each destination gets
  // the waiting events in the order they were sent.
  for (const Recording* destination : {design.get(), cloud.get(), appEvents.get()})
    EXPECT_EQ(Names(*destination), (std::vector<std::string>{"GD_First", "GD_Second"}));
  EXPECT_EQ(cloud->UserProperties(), (std::vector<std::pair<std::string, std::string>>{{"OV_BuildNumber", "12"}}));
}

TEST_F(FanOutTest, AFailedCloudPlatformStillLetsTheOtherDestinationsWork) {
  world.Get<engine::sdk::CloudPlatform>().SetDependencyAnswer(
      Answer(engine::sdk::DependencyStatus::UnavailableMissing));
  // This helper asserts IsInitialized, so a failed answer counts as a report too. Being
  // initialised means that the platform has answered, not that the cloud can be used.
  services_test::StartAnalytics(world);
  OV_AnalyticsUtility::SendEvent("GD_LevelComplete", false);
  OV_AnalyticsUtility::SetUserProperty("OV_count_INT", "3");
  EXPECT_EQ(design->Count("GD_LevelComplete"), 1);
  EXPECT_EQ(appEvents->Count("GD_LevelComplete"), 1);
  EXPECT_TRUE(cloud->Events().empty());
  EXPECT_TRUE(cloud->UserProperties().empty());
}

TEST_F(FanOutTest, NothingIsSentWhileAnalyticsIsDisabled) {
  OV_AnalyticsUtility::SendEvent("GD_BeforeBoot", true);
  analytics.Initialize();
  StepFrames(2);
  ASSERT_TRUE(analytics.IsInitialized());
  EXPECT_FALSE(analytics.IsEnabled()) << "off until the facade enables it";
  // Initialised but not yet enabled. Such a call is dropped and not kept for later: the list at
  // the end holds GD_Enabled alone, although analytics is enabled in between.
  OV_AnalyticsUtility::SendEvent("GD_Initialised", false);
  OV_AnalyticsUtility::SetUserProperty("OV_count_INT", "1");
  StepFrames(2);
  EXPECT_EQ(Total(), 0);
  EXPECT_TRUE(cloud->UserProperties().empty());

  analytics.EnableAnalytics();
  OV_AnalyticsUtility::SendEvent("GD_Enabled", false);
  // No frame passes between the send above and this switch. GD_Enabled still arrives, because once
  // the platform has reported an event goes out within the call.
  analytics.DisableAnalytics();
  OV_AnalyticsUtility::SendEvent("GD_DisabledAgain", false);
  StepFrames(2);
  EXPECT_EQ(Names(*design), std::vector<std::string>{"GD_Enabled"});
}

TEST_F(FanOutTest, AWaitingCallIsDroppedWhenAnalyticsIsDisabledMeanwhile) {
  world.Get<engine::sdk::CloudPlatform>().SetDependencyAnswer(Answer(Available, 0.2));
  analytics.Initialize();
  analytics.EnableAnalytics();
  // Analytics is enabled when this is sent, but the answer is 0.2 s away. Being enabled at the
  // time of the call is not enough for an event that has to wait.
  OV_AnalyticsUtility::SendEvent("GD_Waiting", false);
  analytics.DisableAnalytics();
  StepSeconds(0.5);
  ASSERT_TRUE(analytics.IsInitialized());
  EXPECT_EQ(Total(), 0);
}

TEST_F(FanOutTest, TheRevenueReportGoesToTheCloudWhetherEnabledOrReadyOrNot) {
  engine::sdk::DependencyAnswer silence;
  // The platform never reports, and EnableAnalytics is left out on purpose, so neither condition
  // that holds back ordinary events is met.
  silence.answers = false;
  world.Get<engine::sdk::CloudPlatform>().SetDependencyAnswer(silence);
  analytics.Initialize();
  analytics.SendROASEvent("AppLovin", "Pangle", "INTER", "unit-1", 0.0125, "USD", "exact");
  // The order differs from the arguments: the unit name comes before the format, although "INTER"
  // is passed before "unit-1". The value stays a number, and the last argument, "exact", is not
  // among the parameters.
  const AnalyticsEventParameters expected{{"ad_platform", std::string("AppLovin")},
                                          {"ad_source", std::string("Pangle")},
                                          {"ad_unit_name", std::string("unit-1")},
                                          {"ad_format", std::string("INTER")},
                                          {"value", 0.0125},
                                          {"currency", std::string("USD")}};
  // One call makes two cloud events with equal parameters.
  EXPECT_EQ(Names(*cloud), (std::vector<std::string>{"ad_impression", "custom_ad_impression"}));
  EXPECT_EQ(cloud->Events()[0].parameters, expected);
  EXPECT_EQ(cloud->Events()[1].parameters, expected);
  EXPECT_TRUE(design->Events().empty());
  EXPECT_TRUE(appEvents->Events().empty());
}

// ---- consent ----

TEST_F(FanOutTest, ConsentSwitchesEachDestinationsCollectionAndWaitsForTheCloudPlatform) {
  auto& designSdk = world.Get<engine::sdk::DesignAnalyticsSdk>();
  auto& cloudSdk = world.Get<engine::sdk::CloudAnalyticsSdk>();
  auto& appSdk = world.Get<engine::sdk::AppEventsSdk>();
  world.Get<engine::sdk::CloudPlatform>().SetDependencyAnswer(Answer(Available, 0.2));
  analytics.Initialize();
  analytics.EnableAnalytics();

  // Called while the platform's answer is still due. The design and app-events switches change
  // within the call, the cloud's only once the platform has reported.
  analytics.SetConsentStatus(false);
  EXPECT_FALSE(designSdk.IsEventSubmissionEnabled());
  EXPECT_FALSE(appSdk.IsAdvertiserIDCollectionEnabled());
  EXPECT_TRUE(cloudSdk.IsAnalyticsCollectionEnabled()) << "kept until the platform reports";
  StepSeconds(0.5);
  ASSERT_TRUE(analytics.IsInitialized());
  EXPECT_FALSE(cloudSdk.IsAnalyticsCollectionEnabled());

  // Analytics itself is still enabled here. What stops this event is the collection switch of the
  // design and cloud SDKs, which is why app events still get it.
  OV_AnalyticsUtility::SendEvent("UI_Button_Play", false);
  EXPECT_EQ(design->Count("UI_Button_Play"), 0);
  EXPECT_EQ(cloud->Count("UI_Button_Play"), 0);
  EXPECT_EQ(appEvents->Count("UI_Button_Play"), 1) << "app events go on, without the advertiser id";

  analytics.SetConsentStatus(true);
  OV_AnalyticsUtility::SendEvent("UI_Button_Play", false);
  // The count is 1 and not 2: the click made without consent is not delivered once consent is
  // given.
  EXPECT_EQ(design->Count("UI_Button_Play"), 1);
  EXPECT_EQ(cloud->Count("UI_Button_Play"), 1);
  EXPECT_TRUE(appSdk.IsAdvertiserIDCollectionEnabled());
}

// ---- faults ----

class ThrowingDestination final : public engine::sdk::AnalyticsDestination {
 public:
  // Both kinds of log call throw, so the fault is met by plain events as well as by those with a
  // value.
  void LogEvent(const std::string&, const AnalyticsEventParameters&) override {
    throw std::runtime_error("destination exploded");
  }
  void LogEventWithValue(const std::string&, double, const AnalyticsEventParameters&) override {
    throw std::runtime_error("destination exploded");
  }
};

// Joins the fixture with the parameter interface, so that one test body runs once for each
// destination as the faulty one.
class FailingDestinationTest : public FanOutTest, public ::testing::WithParamInterface<AnalyticPlatform> {};

TEST_P(FailingDestinationTest, IsLoggedAndTheOthersStillGetTheEventAtOnceOrDeferred) {
  const AnalyticPlatform failing = GetParam();
  world.Get<engine::sdk::CloudPlatform>().SetDependencyAnswer(Answer(Available, 0.1));
  // The throwing object takes the place of the recording for this platform, so that recording
  // stays empty and is left out of the comparison below.
  analytics.SetDestination(failing, std::make_shared<ThrowingDestination>());
  analytics.Initialize();
  analytics.EnableAnalytics();

  OV_AnalyticsUtility::SendEvent("GD_Deferred", false);
  // A second waiting event shows that a throw during delivery does not cost the events queued
  // behind it.
  OV_AnalyticsUtility::SendEvent("GD_DeferredToo", false);
  StepSeconds(0.3);
  ASSERT_TRUE(analytics.IsInitialized());
  OV_AnalyticsUtility::SendEventWithValue("GD_AtOnce", 1);

  for (AnalyticPlatform platform : All) {
    if (platform == failing) continue;
    const Recording& destination = platform == AnalyticPlatform::Design  ? *design
                                   : platform == AnalyticPlatform::Cloud ? *cloud
                                                                         : *appEvents;
    EXPECT_EQ(Names(destination), (std::vector<std::string>{"GD_Deferred", "GD_DeferredToo", "GD_AtOnce"}))
        << AnalyticPlatformName(platform);
  }
  // Two deferred events and one sent at once, each failing at one destination, give three log
  // entries.
  EXPECT_EQ(log.Count("Orvelle -> Exception in AdManager.SendEvent -> destination exploded"), 3);
  // The fault is caught around the destination's call. None may reach the routine runner, where it
  // could cut the delivery of waiting events short.
  EXPECT_FALSE(log.Contains(engine::LogType::Exception, "Exception in routine"));
}

// The generator turns the platform's name into the test's name. GoogleTest accepts only letters,
// digits and underscores there, and the names must differ from one another.
INSTANTIATE_TEST_SUITE_P(EachDestination, FailingDestinationTest, ::testing::ValuesIn(All),
                         [](const auto& info) { return std::string(AnalyticPlatformName(info.param)); });

// ---- user properties ----

TEST_F(FanOutTest, UserPropertiesGoToTheCloudOnlyAndBucketsPickTheLargestThresholdNotAbove) {
  services_test::StartAnalytics(world);
  // These arrive in key order, not as written: OV_BuildNumber comes first below because 'B' sorts
  // before 'c'.
  OV_AnalyticsUtility::SetUserProperties({{"OV_count_INT", "4"}, {"OV_BuildNumber", "12"}});
  // 7 lies between 5 and 10 and is sent as "5"; 99 is above every threshold and becomes "10". 0 is
  // below the smallest threshold, so TooFew is not sent at all.
  analytics.SetUserProperty("Levels", 7, {1, 5, 10});
  analytics.SetUserProperty("TooFew", 0, {1, 5, 10});
  analytics.SetUserProperty("Many", 99, {1, 5, 10});
  // Works like the thresholds but sends the label: 30 has reached 20 and not 50, hence "mid".
  analytics.SetCustomDimension("Spender", 30, {{"low", 0}, {"mid", 20}, {"high", 50}});

  EXPECT_EQ(cloud->UserProperties(),
            (std::vector<std::pair<std::string, std::string>>{
                {"OV_BuildNumber", "12"}, {"OV_count_INT", "4"}, {"Levels", "5"}, {"Many", "10"}, {"Spender", "mid"}}));
  EXPECT_TRUE(design->UserProperties().empty());
  EXPECT_TRUE(appEvents->UserProperties().empty());
}

// ---- the app-events destination ----

TEST_F(FanOutTest, AppEventsThatCannotStartAreWarnedAboutWithoutItsSettingsAndRetriedOnResume) {
  auto& appSdk = world.Get<engine::sdk::AppEventsSdk>();
  appSdk.SetInitSucceeds(false);
  // Settings and the scripted failure must be in place before StartAnalytics, which makes the
  // first attempt to start the SDK.
  analytics.AppEvents().SetSettings({"app-1234567", "token-secret-99", true, true});
  services_test::StartAnalytics(world);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "the app-events SDK failed to initialise"));

  OV_AnalyticsUtility::SendEvent("GD_Lost", false);
  EXPECT_EQ(appEvents->Count("GD_Lost"), 0);
  // A destination that could not start loses its own copy only; the others are served as usual.
  EXPECT_EQ(design->Count("GD_Lost"), 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "app-events analytics is not initialised"));

  appSdk.SetInitSucceeds(true);
  analytics.OnApplicationPause(true);
  // The failed first attempt is counted, so 1 here means that no retry has been made yet.
  EXPECT_EQ(appSdk.InitCount(), 1) << "a pause does nothing";
  analytics.OnApplicationPause(false);
  EXPECT_EQ(appSdk.InitCount(), 2);
  // The resume that succeeds in starting the SDK also activates the app, without waiting for
  // another resume.
  EXPECT_EQ(appSdk.Activations(), 1);
  analytics.OnApplicationPause(false);
  EXPECT_EQ(appSdk.Activations(), 2) << "a later resume activates the app";
  OV_AnalyticsUtility::SendEvent("GD_Kept", false);
  EXPECT_EQ(appEvents->Count("GD_Kept"), 1);

  // The token does reach the SDK, which gives the two log checks below their meaning: it was in
  // use and still not written out.
  EXPECT_EQ(appSdk.Options().clientToken, "token-secret-99");
  EXPECT_FALSE(log.Contains("app-1234567"));
  EXPECT_FALSE(log.Contains("token-secret-99"));
}

TEST_F(FanOutTest, AppEventsSettingsShipEmpty) {
  const AppEventsSettings& settings = analytics.AppEvents().Settings();
  EXPECT_TRUE(settings.appId.empty());
  EXPECT_TRUE(settings.clientToken.empty());
}

}  // namespace
}  // namespace Zembrio::Orvelle
