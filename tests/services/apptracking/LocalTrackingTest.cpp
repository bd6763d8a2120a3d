// The app's attribution settings: local tokens built in, a file that replaces
// some of them, and a file that is refused without its values reaching the log.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "services/apptracking/LocalTracking.h"

namespace Zembrio::Orvelle {
namespace {

// Gathers the 14 tokens from the two settings groups in one list. A token field added to the
// settings is not checked until it is added here too.
std::vector<std::string> Tokens(const LocalTrackingSettings& s) {
  const AppTrackingManagerConfig& c = s.config;
  return {c.appToken,           c.interstitialEventId,    c.interstitialOppEventId,
          c.rewardedEventId,    c.rewardedOppEventId,     c.ucsId,
          c.ltvGoal1Token,      c.ltvGoal2Token,          c.ltvGoal3Token,
          c.appEventsILRDToken, s.goals.AdGoal1ID,        s.goals.AdGoal2ID,
          s.goals.AdGoal3ID,    s.goals.RemoteConfigToken};
}

// The prefix check also rules out an empty token. The tracker token belongs to the attribution
// group and is not in the list, so it is checked separately.
TEST(LocalTrackingTest, EveryBuiltInTokenIsSetAndPlainlyLocal) {
  const LocalTrackingSettings defaults = LocalTrackingSettings::Defaults();
  for (const std::string& token : Tokens(defaults)) EXPECT_TRUE(token.starts_with("local-")) << token;
  EXPECT_FALSE(defaults.attribution.trackerToken.empty());
}

// Reading starts from the built-in values and overwrites only the keys present. In the first group
// appToken changes while rewardedEventId stays "local-rv-shown"; in the second the rewarded points
// become 30 and the interstitial points stay 10.
TEST(LocalTrackingTest, AFileReplacesWhatItNamesAndKeepsTheRest) {
  engine::World world;
  const auto read = LocalTrackingSettings::FromJson(
      R"({"AppTrackingManagerConfig": {"appToken": "a1b2c3"},
          "OV_AppTrackingConfig": {"RemoteConfigToken": "rc9", "RewardedPoint": 30, "GoalThresholdArray": [5, 6]},
          "attribution": {"trackerName": "Campaign"}})",
      "tracking.json");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->config.appToken, "a1b2c3");
  EXPECT_EQ(read->config.rewardedEventId, "local-rv-shown");
  EXPECT_EQ(read->goals.RemoteConfigToken, "rc9");
  EXPECT_EQ(read->goals.RewardedPoint, 30);
  EXPECT_EQ(read->goals.InterstitialPoint, 10);
  // A list is replaced as a whole. The file's two thresholds are the complete result, with none of
  // the built-in ones left behind them.
  EXPECT_EQ(read->goals.GoalThresholdArray, (std::vector<int>{5, 6}));
  EXPECT_EQ(read->attribution.trackerName, "Campaign");
  EXPECT_EQ(read->attribution.trackerToken, "local-tracker");
}

TEST(LocalTrackingTest, AFileOfTheWrongShapeIsRefusedNamingTheKeyNeverTheValue) {
  engine::World world;
  engine::LogCapture log;
  // The four documents fail at different depths: the root is a list, a group is text, a token is a
  // number, and a list of numbers holds text. Two of them carry a recognisable text and one a
  // recognisable number, which the log is searched for afterwards.
  for (const char* json : {R"([1, 2])", R"({"AppTrackingManagerConfig": "k3y-in-the-clear"})",
                           R"({"AppTrackingManagerConfig": {"appToken": 12345678}})",
                           R"({"OV_AppTrackingConfig": {"GoalThresholdArray": ["k3y-in-the-clear"]}})"})
    EXPECT_FALSE(LocalTrackingSettings::FromJson(json, "tracking.json")) << json;
  // One message for each refused document names the file.
  EXPECT_EQ(log.Count("tracking.json"), 4);
  EXPECT_TRUE(log.Contains("\"AppTrackingManagerConfig.appToken\" is not text"));
  EXPECT_FALSE(log.Contains("k3y-in-the-clear"));
  EXPECT_FALSE(log.Contains("12345678"));
}

TEST(LocalTrackingTest, ADeepDocumentIsRefusedBeforeAnyReaderMeetsIt) {
  engine::LogCapture log;
  // A reader that calls itself for each level could exhaust the stack on 100,000 nested lists,
  // which ends the process instead of returning an error. The depth therefore has to be measured
  // before such a reader runs.
  const std::string deep = R"({"attribution": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_FALSE(LocalTrackingSettings::FromJson(deep, "tracking.json"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "nests deeper than"));
}

}  // namespace
}  // namespace Zembrio::Orvelle
