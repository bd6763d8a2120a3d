/*
 * Checks what reaches the attribution SDK when the game sends token events, either through
 * OV_AppTrackingAnalyticUtility or straight through AppTrackingManager.TrackEvent. Parameters
 * travel as ordered pairs of text, with the session's progress added on request. Errors end as log
 * lines and do not reach the caller.
 */
#include <gtest/gtest.h>

#include "platform/sdk/attribution/AttributionSdk.h"
#include "services/Orvelle.h"
#include "services/apptracking/OV_AppTrackingAnalyticUtility.h"
#include "tests/services/ServicesTestSupport.h"

namespace Zembrio::Orvelle {
namespace {

using engine::sdk::AttributionSdk;
using Pairs = std::vector<std::pair<std::string, std::string>>;

class AttributionTest : public services_test::ServicesTest {
 protected:
  AttributionSdk& sdk = world.Get<AttributionSdk>();
};

TEST_F(AttributionTest, EmptyTokenIsAnErrorAndNothingIsSent) {
  // Progress and a pair are supplied as well, so the empty token alone is what stops the event.
  OV_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent("", true, {{"LevelIndex", "19"}});
  EXPECT_TRUE(sdk.Events().empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "EVENT TOKEN IS EMPTY"));
}

TEST_F(AttributionTest, TokenEventCarriesItsPairsInOrderAndTheProgressAsText) {
  services_test::FakeLevelManager::StartSession(19, "Sa");
  // The keys are given as b, then a, so a sorted container on the way would show up as a changed
  // order.
  OV_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent("k2p9wd", false, {{"b", "2"}, {"a", "1"}});
  OV_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent("x7tr01", true, {{"CT", "B"}});

  ASSERT_EQ(sdk.Events().size(), 2u);
  EXPECT_EQ(sdk.Events()[0].token, "k2p9wd");
  EXPECT_EQ(sdk.Events()[0].callbackParameters, (Pairs{{"b", "2"}, {"a", "1"}}));
  // Progress pairs come before the caller's, and numbers have become text: level 19 is "19" and
  // the missing previous opportunity is "-1".
  EXPECT_EQ(sdk.Events()[1].callbackParameters,
            (Pairs{{"LevelIndex", "19"}, {"LevelTag", "Sa"}, {"PrevOppLevelIndex", "-1"}, {"CT", "B"}}));
}

TEST_F(AttributionTest, TrackEventTakesTheDictionarysPairs) {
  Orvelle::AppTrackingManager.TrackEvent("lvl20x", {{"LevelIndex", "20"}}, false);
  // An assertion, not an expectation, because the next line indexes the first event.
  ASSERT_EQ(sdk.Count("lvl20x"), 1);
  EXPECT_EQ(sdk.Events()[0].Find("LevelIndex"), "20");
}

TEST_F(AttributionTest, FailingSdkIsCaughtAndLoggedWithoutTheToken) {
  sdk.FailEventsWith("attribution SDK not started");
  OV_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent("k2p9wd", false, {});
  // Sent with the progress flag on and through the other entry point, which logs under its own
  // wording.
  Orvelle::AppTrackingManager.TrackEvent("lvl20x", {{"LevelIndex", "20"}}, true);

  EXPECT_TRUE(
      log.Contains(engine::LogType::Error,
                   "Send App Tracking Analytic exception - while sending an event: attribution SDK not started"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "Exception in AppTrackingManager.TrackEvent -> attribution SDK not started"));
  EXPECT_FALSE(log.Contains("k2p9wd"));
  EXPECT_FALSE(log.Contains("lvl20x"));
}

}  // namespace
}  // namespace Zembrio::Orvelle
