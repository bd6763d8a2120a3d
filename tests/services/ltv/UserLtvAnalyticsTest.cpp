/*
 * Follows a user's estimated lifetime value up a ladder of fixed rungs: each call of
 * SendEstLTVUpdatedEvents sends one cloud event for each rung between the last one sent and the
 * new total, up to a limit per call. Two goals are sent through the attribution SDK, judged by the
 * rung that was last sent before the call. The last rung is held both in a static and in the
 * preferences, so a test that wants another starting point resets the static and then writes the
 * saved text.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/attribution/AttributionSdk.h"
#include "services/Orvelle.h"
#include "services/ltv/AdvancedBiddingECMPs.h"
#include "services/ltv/UserLtvAnalytics.h"
#include "services/userproperties/UserProperties.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/services/analytics/AnalyticsTestSupport.h"

namespace Zembrio::Orvelle {
namespace {

using engine::sdk::AttributionSdk;
using Strings = std::vector<std::string>;

class UserLtvAnalyticsTest : public services_test::ServicesTest {
 protected:
  AttributionSdk& sdk = world.Get<AttributionSdk>();

  void SetUp() override {
    ServicesTest::SetUp();
    services_test::StartAnalytics(world);
    // The start-up run has stored 0; each test says where the ladder stands.
    UserLtvAnalytics::ResetStatics();
    // The saved value has to go along with the static one, or a test that sets none would go on
    // from the 0 stored at start-up.
    Prefs().DeleteKey(UserLtvAnalytics::LASTSENTESTLTV);
    AppTrackingManagerConfig config;
    config.ltvGoal1Token = "ltv001";
    config.ltvGoal2Token = "ltv002";
    config.appEventsILRDToken = "ilrd01";
    // Three different tokens let a test tell from the SDK's events which goal was sent and which
    // event carried the revenue.
    Orvelle::AppTrackingManager.Initialize(config);
  }

  // The ladder events the cloud destination got, in order.
  Strings Ladder() const {
    Strings names;
    for (const auto& event : cloud->Events())
      if (event.name.starts_with(UserLtvAnalytics::EVENT_PREFIX)) names.push_back(event.name);
    return names;
  }
  Strings Tokens() const {
    Strings tokens;
    for (const auto& event : sdk.Events()) tokens.push_back(event.token);
    return tokens;
  }
};

// One call with total, starting from savedLastSent, must send exactly these events in this order
// and leave lastSent in the preferences.
struct LadderCase {
  std::optional<std::string> savedLastSent;  // none: a first run, after the start-up run with 0
  double total;
  Strings events;
  std::string lastSent;
};

// An event name is the rung with "f" for the decimal point, so 0.012 gives 0f012. The step is that
// of the rung being left: from 0.598 it is 0.005, giving 0.603, and from there 0.01, giving 0.613.
// The next would be 0.623, above the total of 0.62, so the ladder stops. A total of 0 or below
// sends nothing once 0 is stored.
TEST_F(UserLtvAnalyticsTest, TheLadderSendsEveryRungUpToTheTotalWithTheStepOfTheRungReached) {
  const LadderCase cases[] = {
      {std::nullopt, 0.0021, {"OV_conv_est_0f001", "OV_conv_est_0f002"}, "0.002"},
      {"0.003",
       0.0125,
       {"OV_conv_est_0f004", "OV_conv_est_0f005", "OV_conv_est_0f006", "OV_conv_est_0f007", "OV_conv_est_0f008",
        "OV_conv_est_0f009", "OV_conv_est_0f010", "OV_conv_est_0f011", "OV_conv_est_0f012"},
       "0.012"},
      {"0.049",
       0.06,
       {"OV_conv_est_0f050", "OV_conv_est_0f052", "OV_conv_est_0f054", "OV_conv_est_0f056", "OV_conv_est_0f058",
        "OV_conv_est_0f060"},
       "0.060"},
      {"0.598", 0.62, {"OV_conv_est_0f603", "OV_conv_est_0f613"}, "0.613"},
      {"0.000", 0, {}, "0.000"},
      {"0.000", -1, {}, "0.000"},
  };
  for (const auto& c : cases) {
    // The static is cleared before the preferences are filled, so that each case reads its own
    // starting rung instead of the one the case before ended on.
    UserLtvAnalytics::ResetStatics();
    Prefs().DeleteAll();
    // Goals sent already: the ladder alone.
    Prefs().SetInt("LTV_GOAL_1", 1);
    Prefs().SetInt("LTV_GOAL_2", 1);
    if (c.savedLastSent) {
      Prefs().SetString("LastSentEstLTV", *c.savedLastSent);
    } else {
      UserLtvAnalytics::SendEstLTVUpdatedEvents(0);  // what the analytics manager runs at its start
      EXPECT_EQ(Ladder(), Strings{"OV_conv_est_0f000"});
    }
    // Drops the 0f000 of the simulated start, so that Ladder() below shows the measured call
    // alone.
    cloud->Clear();
    const int saves = Prefs().SaveCount();

    UserLtvAnalytics::SendEstLTVUpdatedEvents(c.total);

    EXPECT_EQ(Ladder(), c.events) << c.total;
    EXPECT_EQ(Prefs().GetString("LastSentEstLTV"), c.lastSent) << c.total;
    // There is one save for each rung sent, and a call that sends nothing saves nothing.
    EXPECT_EQ(Prefs().SaveCount() - saves, static_cast<int>(c.events.size())) << c.total;
    EXPECT_TRUE(design->Events().empty());
    EXPECT_TRUE(appEvents->Events().empty());
  }
}

// The first call starts at 0.41, which is enough for goal 1 but not for goal 2, although its own
// ladder climbs past 0.6. The second call has the same total and finds the higher rung stored, so
// goal 2 goes out. The third adds no token because both goals are marked.
TEST_F(UserLtvAnalyticsTest, EachGoalGoesOutOnceOneCallAfterTheLadderPassedIt) {
  Prefs().SetString("LastSentEstLTV", "0.41");
  UserLtvAnalytics::SendEstLTVUpdatedEvents(0.62);  // passes 0.6, but the goal looks at 0.41
  // A goal sends two events, first its own token and then the shared revenue token.
  EXPECT_EQ(Tokens(), (Strings{"ltv001", "ilrd01"}));
  const auto* revenue = sdk.Last("ilrd01");
  ASSERT_NE(revenue, nullptr);
  // The revenue is the rung stored before the call, 0.41, and not the total of 0.62 that was
  // passed in.
  EXPECT_EQ(revenue->revenue, 0.41);
  EXPECT_EQ(revenue->currency, "USD");
  EXPECT_EQ(Prefs().GetInt("LTV_GOAL_1"), 1);
  EXPECT_FALSE(Prefs().HasKey("LTV_GOAL_2"));

  UserLtvAnalytics::SendEstLTVUpdatedEvents(0.62);
  UserLtvAnalytics::SendEstLTVUpdatedEvents(0.7);
  EXPECT_EQ(Tokens(), (Strings{"ltv001", "ilrd01", "ltv002", "ilrd01"}));
  EXPECT_EQ(Prefs().GetInt("LTV_GOAL_2"), 1);
}

TEST_F(UserLtvAnalyticsTest, AGoalWithoutATokenIsLoggedAndMarkedSentAllTheSame) {
  // SetUp has already given the manager its tokens, so it is replaced by a new one before it is
  // initialized with an empty configuration.
  Orvelle::AppTrackingManager = {};
  Orvelle::AppTrackingManager.Initialize(AppTrackingManagerConfig{});
  // The stored rung equals the total, which leaves the ladder nothing to send and the goal as the
  // one thing under test.
  Prefs().SetString("LastSentEstLTV", "0.45");
  UserLtvAnalytics::SendEstLTVUpdatedEvents(0.45);
  EXPECT_TRUE(sdk.Events().empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "EVENT TOKEN IS EMPTY"));
  // The mark is set although nothing was sent, so a token configured later does not bring this
  // goal back.
  EXPECT_EQ(Prefs().GetInt("LTV_GOAL_1"), 1);
}

TEST_F(UserLtvAnalyticsTest, ATotalThatIsNoFiniteNumberSendsNothingAndTheLadderAlwaysEnds) {
  Prefs().SetString("LastSentEstLTV", "0.000");
  UserLtvAnalytics::SendEstLTVUpdatedEvents(std::numeric_limits<double>::infinity());
  UserLtvAnalytics::SendEstLTVUpdatedEvents(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(Ladder(), Strings{});
  // Neither call may touch the stored rung; otherwise the next finite total would be measured
  // against a value that is no number.
  EXPECT_EQ(Prefs().GetString("LastSentEstLTV"), "0.000");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "not a finite number"));

  // An absurd total is spread over the calls that follow instead of holding the frame.
  UserLtvAnalytics::SendEstLTVUpdatedEvents(1e300);
  EXPECT_EQ(Ladder().size(), static_cast<std::size_t>(UserLtvAnalytics::MaxLadderEventsPerCall));
  // The rung reached is stored when the limit cuts the ladder off, so the second call goes on from
  // there. A rung that did not rise would mean the same events were sent again.
  const double reached = UserLtvAnalytics::LastSentEstLTV();
  UserLtvAnalytics::SendEstLTVUpdatedEvents(1e300);
  EXPECT_GT(UserLtvAnalytics::LastSentEstLTV(), reached);
}

// Text that is no number, one that is not finite and a negative one are all treated like a first
// run: the ladder begins at 0f000 and climbs to the total of 0.001.
TEST_F(UserLtvAnalyticsTest, ASavedLastValueOffTheLadderStartsItAgain) {
  for (const char* saved : {"abc", "Infinity", "-5"}) {
    // Without this the rung held in memory from the round before would be used and the saved text
    // would not be read.
    UserLtvAnalytics::ResetStatics();
    cloud->Clear();
    Prefs().SetString("LastSentEstLTV", saved);
    UserLtvAnalytics::SendEstLTVUpdatedEvents(0.001);
    EXPECT_EQ(Ladder(), (Strings{"OV_conv_est_0f000", "OV_conv_est_0f001"})) << saved;
  }
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "is not a value of the ladder"));
}

TEST_F(UserLtvAnalyticsTest, AnUndisclosedImpressionCountsButAddsOnlyAKnownEcpm) {
  // As the ad manager counts an ad of a network that keeps its revenue to itself.
  const auto countUndisclosedInterstitial = [] {
    UserProperties::Increase_OV_undisclosed_INT(1);
    UserProperties::Increase_OV_estLTV_INT(
        AdvancedBiddingECMPs::InterstitialECPMonetisationValues().UndisclosedNetwork);
    UserLtvAnalytics::SendEstLTVUpdatedEvents(UserProperties::OV_estLTV_ALL_DOUBLE());
  };
  // The first call sends rung 0, which is cleared so that the impressions below account for all
  // the events seen.
  UserLtvAnalytics::SendEstLTVUpdatedEvents(0);
  cloud->Clear();

  // With no eCPM fetched the amount is -1. The impression is counted, but the negative amount is
  // not taken off the lifetime value, which stays at 0.
  countUndisclosedInterstitial();
  EXPECT_EQ(AdvancedBiddingECMPs::InterstitialECPMonetisationValues().UndisclosedNetwork, -1.0f);
  EXPECT_EQ(UserProperties::OV_undisclosed_INT(), "1");
  EXPECT_EQ(UserProperties::OV_estLTV_INT(), "0.000000");
  EXPECT_EQ(Ladder(), Strings{});

  // From now on an impression is worth 0.002, so the second one lifts the total from 0 to 0.002
  // and passes two rungs, while the count goes to 2.
  AdvancedBiddingECMPs::SetInterstitalECPMs({0.002f});
  countUndisclosedInterstitial();
  EXPECT_EQ(UserProperties::OV_undisclosed_ALL(), "2");
  EXPECT_EQ(UserProperties::OV_estLTV_INT(), "0.002000");
  EXPECT_EQ(Ladder(), (Strings{"OV_conv_est_0f001", "OV_conv_est_0f002"}));
}

TEST_F(UserLtvAnalyticsTest, ProcessDoubleMovesAValueDownOntoTheLadderGrid) {
  // The grid widens with the value: 0.0531 lies between 0.052 and 0.054 and becomes 0.052, and
  // 0.1234 falls on the 0.005 grid at 0.12. The result can end up slightly above the value, as
  // 0.5999 does at 0.6.
  const std::pair<double, double> cases[] = {{0.0234, 0.023}, {0.0531, 0.052}, {0.0989, 0.098},
                                             {0.1234, 0.12},  {0.5999, 0.6},   {0.6789, 0.67}};
  for (const auto& [value, expected] : cases)
    EXPECT_DOUBLE_EQ(UserLtvAnalytics::ProcessDouble(value), expected) << value;
  // A limit belongs to the wider step: 0.049 still moves by 0.001, while 0.05, 0.1 and 0.6 already
  // use the next one.
  EXPECT_EQ(UserLtvAnalytics::IncreaseAmount(0.049), 0.001);
  EXPECT_EQ(UserLtvAnalytics::IncreaseAmount(0.05), 0.002);
  EXPECT_EQ(UserLtvAnalytics::IncreaseAmount(0.1), 0.005);
  EXPECT_EQ(UserLtvAnalytics::IncreaseAmount(0.6), 0.01);
}

}  // namespace
}  // namespace Zembrio::Orvelle
