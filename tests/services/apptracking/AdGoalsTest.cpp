/*
 * Drives the ad-goal counting from recorded ad shows to the events the attribution SDK receives. A
 * show raises a stored count and a stored points total; a check then compares the points with the
 * threshold of the next unsent goal, sends that goal's token and advances a stored index. Counts,
 * points and index live in preferences, so several tests write the points directly instead of
 * showing hundreds of ads. The goal tokens and thresholds come from a static configuration, which
 * the fixture fills before a test body runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/attribution/AttributionSdk.h"
#include "services/apptracking/OV_AppTrackingAnalyticUtility.h"
#include "tests/services/ServicesTestSupport.h"

namespace Zembrio::Orvelle {
namespace {

using engine::sdk::AttributionSdk;
using Tokens = std::vector<std::string>;

// The configuration is static, so the three tokens are written again for each test. They differ
// from one another, which lets a test read the order of the goals from the tokens alone.
class AdGoalsTest : public services_test::ServicesTest {
 protected:
  AttributionSdk& sdk = world.Get<AttributionSdk>();

  void SetUp() override {
    ServicesTest::SetUp();
    auto& config = OV_AppTrackingAnalyticUtility::AppTrackingConfig;
    config.AdGoal1ID = "goal01";
    config.AdGoal2ID = "goal02";
    config.AdGoal3ID = "goal03";
  }

  // Reduces the recorded events to their tokens in sending order, so one comparison covers which
  // goals went out, their order and any duplicate.
  Tokens Sent() const {
    Tokens tokens;
    for (const auto& event : sdk.Events()) tokens.push_back(event.token);
    return tokens;
  }
};

TEST_F(AdGoalsTest, TwentyFiveInterstitialsReachTheFirstGoal) {
  // At 10 points a show, 24 shows give 240 points, which is still short of the first goal. The
  // 25th brings 250 and reaches it, so the threshold is met by equality or by passing it.
  for (int i = 0; i < 24; ++i) OV_AppTrackingAnalyticUtility::SetInterstitialAdCount();
  EXPECT_EQ(OV_AppTrackingAnalyticUtility::GetAppTrackingAdGoalPoints(), 240);
  EXPECT_TRUE(sdk.Events().empty());

  OV_AppTrackingAnalyticUtility::SetInterstitialAdCount();
  EXPECT_EQ(Sent(), Tokens{"goal01"});
  EXPECT_TRUE(sdk.Events()[0].callbackParameters.empty());
  // The stored index is the number of goals already sent, so 1 here also means that the second
  // goal is next.
  EXPECT_EQ(Prefs().GetInt("AppTrackingAdGoalIndex"), 1);
  EXPECT_EQ(Prefs().GetInt("OV_AD_INT_COUNT"), 25);
}

TEST_F(AdGoalsTest, RewardedShowsReachEachGoalOnceAtTheTenthSixteenthAndTwentyFourth) {
  std::vector<std::pair<int, std::string>> reached;
  for (int show = 1; show <= 60; ++show) {
    // The event count before the show marks where new events begin. A show that sent two goals
    // would therefore add two pairs with the same show number, and the comparison below would
    // fail.
    const std::size_t before = sdk.Events().size();
    OV_AppTrackingAnalyticUtility::SetRewardedAdCount();
    for (std::size_t i = before; i < sdk.Events().size(); ++i) reached.emplace_back(show, sdk.Events()[i].token);
  }
  EXPECT_EQ(reached, (std::vector<std::pair<int, std::string>>{{10, "goal01"}, {16, "goal02"}, {24, "goal03"}}));
  // Both ad kinds count under the one key.
  EXPECT_EQ(OV_AppTrackingAnalyticUtility::OV_AD_REW_COUNT(), 60);
  // Sixty rewarded shows and no interstitials still read as 60 interstitials, so neither accessor
  // can tell how many ads of one kind were shown.
  EXPECT_EQ(OV_AppTrackingAnalyticUtility::OV_AD_INT_COUNT(), 60);
}

// One check must loop over the goals: 700 points pass the three thresholds together, and stopping
// after one goal would leave the others waiting for later shows. Once the index is 3, further
// points send nothing.
TEST_F(AdGoalsTest, StoredPointsPastEveryThresholdSendTheGoalsInOrderInOneCheck) {
  Prefs().SetInt("AppTrackingAdGoalPoints", 700);
  OV_AppTrackingAnalyticUtility::CheckAndSendAppTrackingAdGoalEvent();
  EXPECT_EQ(Sent(), (Tokens{"goal01", "goal02", "goal03"}));
  EXPECT_EQ(OV_AppTrackingAnalyticUtility::GetAppTrackingAdGoalIndex(), 3);

  OV_AppTrackingAnalyticUtility::SetRewardedAdCount();
  EXPECT_EQ(sdk.Events().size(), 3u);
}

// Adding to the largest int would overflow, which is undefined for a signed type, so both
// additions have to stop at the limit. A wrapped total would turn negative and fall below the
// thresholds.
TEST_F(AdGoalsTest, CountsAndPointsAtTheLargestIntStayThere) {
  Prefs().SetInt("OV_AD_INT_COUNT", 2147483647);
  Prefs().SetInt("AppTrackingAdGoalPoints", 2147483647);
  OV_AppTrackingAnalyticUtility::SetInterstitialAdCount();
  OV_AppTrackingAnalyticUtility::SetRewardedAdCount();
  EXPECT_EQ(OV_AppTrackingAnalyticUtility::OV_AD_INT_COUNT(), 2147483647);
  EXPECT_EQ(OV_AppTrackingAnalyticUtility::GetAppTrackingAdGoalPoints(), 2147483647);
}

// The check stops at the first goal that is not reached. With 450 points the second goal needs
// 600, so the third waits although its 400 is already passed; at 600 points both go out, second
// before third.
TEST_F(AdGoalsTest, GoalsGoOutInOrderEvenWhenTheThresholdsDoNot) {
  OV_AppTrackingAnalyticUtility::AppTrackingConfig.GoalThresholdArray = {250, 600, 400};
  Prefs().SetInt("AppTrackingAdGoalPoints", 450);
  OV_AppTrackingAnalyticUtility::CheckAndSendAppTrackingAdGoalEvent();
  EXPECT_EQ(Sent(), Tokens{"goal01"});
  EXPECT_EQ(OV_AppTrackingAnalyticUtility::GetAppTrackingAdGoalIndex(), 1);

  Prefs().SetInt("AppTrackingAdGoalPoints", 600);
  OV_AppTrackingAnalyticUtility::CheckAndSendAppTrackingAdGoalEvent();
  EXPECT_EQ(Sent(), (Tokens{"goal01", "goal02", "goal03"}));
}

TEST_F(AdGoalsTest, ThresholdsBeyondTheGoalTokensSendNothingMore) {
  // Five thresholds face three tokens. The index must stop at 3 rather than follow the thresholds,
  // and the second check must repeat none of the events already sent.
  OV_AppTrackingAnalyticUtility::AppTrackingConfig.GoalThresholdArray = {10, 20, 30, 40, 50};
  Prefs().SetInt("AppTrackingAdGoalPoints", 100);
  OV_AppTrackingAnalyticUtility::CheckAndSendAppTrackingAdGoalEvent();
  OV_AppTrackingAnalyticUtility::CheckAndSendAppTrackingAdGoalEvent();

  EXPECT_EQ(Sent(), (Tokens{"goal01", "goal02", "goal03"}));
  EXPECT_EQ(OV_AppTrackingAnalyticUtility::GetAppTrackingAdGoalIndex(), 3);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Ad goal 4 has a threshold but no goal event"));
}

TEST_F(AdGoalsTest, AGoalTheSdkRefusedIsSentAtTheNextCheckAndItsTokenIsNotLogged) {
  // The tenth rewarded show reaches the first goal, but the SDK throws. The index may advance only
  // after a successful send, otherwise this goal would be lost. The log names it by position,
  // index plus one, and leaves the token out.
  sdk.FailEventsWith("attribution SDK not started");
  for (int i = 0; i < 10; ++i) OV_AppTrackingAnalyticUtility::SetRewardedAdCount();
  EXPECT_EQ(OV_AppTrackingAnalyticUtility::GetAppTrackingAdGoalIndex(), 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Ad goal 1 not sent: attribution SDK not started"));
  EXPECT_FALSE(log.Contains("goal01"));

  sdk.FailEventsWith("");
  // The eleventh show runs the check again with the index still 0, so the goal is sent now, and
  // once.
  OV_AppTrackingAnalyticUtility::SetRewardedAdCount();
  EXPECT_EQ(Sent(), Tokens{"goal01"});
  EXPECT_EQ(OV_AppTrackingAnalyticUtility::GetAppTrackingAdGoalIndex(), 1);
}

}  // namespace
}  // namespace Zembrio::Orvelle
