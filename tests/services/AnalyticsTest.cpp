/*
 * Follows analytics events from OV_AnalyticsUtility to the design, cloud and app-events
 * destinations. The fixture starts analytics on top of the shared services set-up, and its Sent
 * helper checks that an event arrived once at each destination before handing back its parameters.
 * The tests cover how progress parameters are merged with the caller's, how null values are
 * dropped, and how a throwing destination is kept apart from the others. Level data comes from
 * FakeLevelManager sessions, so a session has to be started before an event that should carry it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "services/Orvelle.h"
#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/analytics/OV_AnalyticsUtility.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/services/analytics/AnalyticsTestSupport.h"

namespace Zembrio::Orvelle {
namespace {

using engine::sdk::AnalyticsEventParameters;
using engine::sdk::AnalyticsParameterValue;
using services_test::FakeLevelManager;

class AnalyticsTest : public services_test::ServicesTest {
 protected:
  // The base set-up goes first; analytics is then started on the world it prepared, before a test
  // sends anything.
  void SetUp() override {
    ServicesTest::SetUp();
    services_test::StartAnalytics(world);
  }

  // The parameters of the one event each destination got, as the app-events
  // destination has them (values as sent); the design destination takes the name only.
  AnalyticsEventParameters Sent(const std::string& name) {
    for (auto* destination : {design.get(), cloud.get(), appEvents.get()}) {
      EXPECT_EQ(destination->Count(name), 1) << name;
      // Stops before Last is dereferenced for an event that never came. The empty result could
      // pass for an event without parameters, but the failed count above has already failed the
      // test.
      if (destination->Count(name) != 1) return {};
    }
    EXPECT_TRUE(design->Last(name)->parameters.empty());
    EXPECT_EQ(cloud->Last(name)->parameters.size(), appEvents->Last(name)->parameters.size());
    return appEvents->Last(name)->parameters;
  }

  // The TriggerAction value these tests expect, as none of them makes a click. Comparisons wrap it
  // in std::string to match the type the destination holds.
  static constexpr const char* NoClicks = "[NO_CLICKS_YET]";
};

TEST_F(AnalyticsTest, EventWithoutTracingReachesTheThreeDestinationsWithoutParameters) {
  OV_AnalyticsUtility::SendEvent("UI_Button_SoundON", false);
  EXPECT_TRUE(Sent("UI_Button_SoundON").empty());
  EXPECT_TRUE(cloud->Last("UI_Button_SoundON")->parameters.empty());
}

TEST_F(AnalyticsTest, ProgressParametersDescribeTheSessionOrOnlyThePreviousOpportunity) {
  // Without a session there is no level index or tag to send, yet the previous opportunity still
  // goes out, as -1 until one is recorded.
  OV_AnalyticsUtility::SendEvent("GD_Before", true);
  EXPECT_EQ(Sent("GD_Before"),
            (AnalyticsEventParameters{{"TriggerAction", std::string(NoClicks)}, {"PrevOppLevelIndex", -1}}));

  FakeLevelManager::StartSession(12, "Ba");
  OV_AnalyticsUtility::SendEvent("GD_During", true);
  // In the order they are added, which is the order they leave in.
  EXPECT_EQ(Sent("GD_During"), (AnalyticsEventParameters{{"TriggerAction", std::string(NoClicks)},
                                                         {"LevelIndex", 12},
                                                         {"PrevOppLevelIndex", -1},
                                                         {"LevelTag", std::string("Ba")}}));

  // An ad opportunity on level 12, then level 13.
  AnalyticBindings::InGameAnalyticsProvider::UpdateLastLevelIndex();
  // The new session changes LevelIndex to 13, while PrevOppLevelIndex keeps the 12 that was
  // current when UpdateLastLevelIndex ran.
  FakeLevelManager::StartSession(13, "Ca");
  OV_AnalyticsUtility::SendEvent("GD_After", true);
  EXPECT_EQ(Sent("GD_After"), (AnalyticsEventParameters{{"TriggerAction", std::string(NoClicks)},
                                                        {"LevelIndex", 13},
                                                        {"PrevOppLevelIndex", 12},
                                                        {"LevelTag", std::string("Ca")}}));
}

TEST_F(AnalyticsTest, LevelManagerThatOffersNoSessionLeavesTheLevelOut) {
  // A level manager is registered but has no session to read, so LevelIndex and LevelTag are left
  // out instead of being sent with made-up values. Stage, the caller's own key, still comes first.
  FakeLevelManager::RegisterWithoutProperties();
  OV_AnalyticsUtility::SendEventWithParameters("GD_StageComplete", {{"Stage", 2}}, true);
  EXPECT_EQ(
      Sent("GD_StageComplete"),
      (AnalyticsEventParameters{{"Stage", 2}, {"TriggerAction", std::string(NoClicks)}, {"PrevOppLevelIndex", -1}}));
}

TEST_F(AnalyticsTest, CallersValuesWinOverProgressParametersAndNullsAreRemovedWithALogLine) {
  FakeLevelManager::StartSession(12, "Ba");
  // The key LevelIndex is given here and also known from the session: 99 must survive, not 12, and
  // must appear once. Missing is removed altogether, so four caller keys become three, followed by
  // the three progress keys not given.
  OV_AnalyticsUtility::SendEventWithParameters(
      "GD_LevelComplete", {{"LevelIndex", 99}, {"Missing", nullptr}, {"Ratio", 0.5f}, {"Name", "Tooth"}}, true);

  const auto sent = Sent("GD_LevelComplete");
  // The caller's keys in its order, then the progress keys it did not give.
  EXPECT_EQ(sent, (AnalyticsEventParameters{{"LevelIndex", 99},
                                            {"Ratio", 0.5f},
                                            {"Name", std::string("Tooth")},
                                            {"TriggerAction", std::string(NoClicks)},
                                            {"PrevOppLevelIndex", -1},
                                            {"LevelTag", std::string("Ba")}}));
  EXPECT_EQ(log.Count("Value for key \"Missing\" is NULL! Extracting from dictionary..."), 1)
      << "once per event, not per destination";
}

TEST_F(AnalyticsTest, EventWhoseOnlyParameterIsNullStillGoesOutWithout) {
  // Removing the null leaves an empty list, which must not stop the event itself from being sent.
  OV_AnalyticsUtility::SendEventWithParameters("CountryObtained", {{"CountryCode", nullptr}}, false);
  EXPECT_TRUE(Sent("CountryObtained").empty());
}

// Throws on each event, to show that a failure in one destination does not reach the caller or the
// other destinations.
class ThrowingDestination final : public engine::sdk::AnalyticsDestination {
 public:
  void LogEvent(const std::string&, const AnalyticsEventParameters&) override {
    throw std::runtime_error("cloud SDK exploded");
  }
};

TEST_F(AnalyticsTest, FailingDestinationIsLoggedAndTheOthersStillGetTheEvent) {
  // Takes the place of the fixture's cloud recorder, so Sent cannot be used in this test: it
  // expects an arrival at all three. The counts are read from the other two directly.
  Orvelle::AnalyticManager.SetDestination(AnalyticPlatform::Cloud, std::make_shared<ThrowingDestination>());
  OV_AnalyticsUtility::SendEventWithParameters("GD_LevelComplete", {{"Stage", 1}}, false);
  OV_AnalyticsUtility::SendEvent("UI_Button_Play", false);

  EXPECT_EQ(design->Count("GD_LevelComplete"), 1);
  EXPECT_EQ(appEvents->Count("GD_LevelComplete"), 1);
  EXPECT_EQ(design->Count("UI_Button_Play"), 1);
  EXPECT_EQ(appEvents->Count("UI_Button_Play"), 1);
  // One line for each of the two events, which also shows that the destination is tried again
  // after its first failure.
  EXPECT_EQ(log.Count("Exception in AdManager.SendEvent -> cloud SDK exploded"), 2);
}

TEST_F(AnalyticsTest, ResetStartsAnalyticsOverDisabled) {
  OV_AnalyticsUtility::SendEvent("GD_First", false);
  EXPECT_EQ(design->Count("GD_First"), 1);
  Orvelle::ResetStatics();
  EXPECT_FALSE(Orvelle::AnalyticManager.IsEnabled());
  // Must be dropped, not held back: the frames stepped below would let a queued event through.
  OV_AnalyticsUtility::SendEvent("GD_Second", false);
  StepFrames(2);
  EXPECT_EQ(design->Count("GD_Second"), 0);
}

}  // namespace
}  // namespace Zembrio::Orvelle
