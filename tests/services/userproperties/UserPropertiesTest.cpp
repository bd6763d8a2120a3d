/*
 * Checks UserProperties through three views of one call: what its getters return, the values the
 * recorded cloud destination was given, and what lies in Prefs. The fixture starts analytics
 * before each test body, and Restart resets the statics over the same Prefs, which tells saved
 * properties from those that live for one process. Pushes pile up in order, so an expected list is
 * the whole history of a name since the test began or since the last cloud->Clear().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "services/userproperties/UserProperties.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/services/analytics/AnalyticsTestSupport.h"
#include "tests/services/userproperties/PushedProperties.h"

namespace Zembrio::Orvelle {
namespace {

using Strings = std::vector<std::string>;

class UserPropertiesTest : public services_test::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    services_test::StartAnalytics(world);
  }
  Strings Pushed(std::string_view name) const { return services_test::PushedValues(*cloud, name); }
  // The statics start again over the same saved data, as a new process would.
  static void Restart() { UserProperties::ResetStatics(); }
};

TEST_F(UserPropertiesTest, FreshInstallReadsZerosAndPushesNothing) {
  EXPECT_EQ(UserProperties::OV_count_INT(), "0");
  EXPECT_EQ(UserProperties::OV_undisclosed_ALL(), "0");
  EXPECT_EQ(UserProperties::OV_estLTV_RV(), "0.000000");
  EXPECT_EQ(UserProperties::OV_estLTV_ALL(), "0.000000");
  EXPECT_EQ(UserProperties::OV_ConfigNotChanged(), "True");
  EXPECT_EQ(UserProperties::OV_PNPermission(), "Not-Set");
  EXPECT_EQ(UserProperties::OV_Tracker(), "");
  // Reading must not push: the getters above have run, and the destination still holds nothing.
  EXPECT_TRUE(cloud->UserProperties().empty());
}

TEST_F(UserPropertiesTest, CountsAreWrittenThroughPushedAndReadBackAfterARestart) {
  UserProperties::Increase_OV_count_RV(1);
  UserProperties::Increase_OV_count_RV(1);
  // A negative step lowers a count, hence the pushes 1, 2, 1; the lifetime values ignore -1
  // instead.
  UserProperties::Increase_OV_count_RV(-1);
  UserProperties::Increase_OV_undisclosed_INT(1);
  UserProperties::Increase_OV_undisclosed_Banner(2);

  EXPECT_EQ(Pushed("OV_count_RV"), (Strings{"1", "2", "1"}));
  EXPECT_EQ(Pushed("OV_undisclosed_INT"), (Strings{"1"}));
  // The total is pushed again whenever one of its parts grows: 1 after INT, then 1 + 2 = 3 after
  // Banner.
  EXPECT_EQ(Pushed("OV_undisclosed_ALL"), (Strings{"1", "3"}));
  EXPECT_EQ(Prefs().GetInt("OV_count_RV"), 1);
  EXPECT_EQ(Prefs().GetInt("OV_undisclosed_Banner"), 2);
  // Only the cloud destination holds user properties.
  EXPECT_TRUE(design->UserProperties().empty());
  EXPECT_TRUE(appEvents->UserProperties().empty());

  Restart();
  EXPECT_EQ(UserProperties::OV_count_RV(), "1");
  EXPECT_EQ(UserProperties::OV_undisclosed_ALL(), "3");
}

TEST_F(UserPropertiesTest, LifetimeValueIsSavedAsInvariantTextAndAnnounced) {
  std::vector<double> announced;
  UserProperties::UserLTVChanged.Add([&](double total) { announced.push_back(total); });

  UserProperties::Increase_OV_estLTV_RV(0.0125);
  UserProperties::Increase_OV_estLTV_INT(0.002);
  UserProperties::Increase_OV_estLTV_RV(-1);  // the ad manager's "no value"

  // Two text forms of one value: Prefs keeps the short "0.0125", while the push has six fixed
  // decimals.
  EXPECT_EQ(Prefs().GetString("OV_estLTV_RV"), "0.0125");
  EXPECT_EQ(Pushed("OV_estLTV_RV"), (Strings{"0.012500"}));
  EXPECT_EQ(Pushed("OV_estLTV_ALL"), (Strings{"0.012500", "0.014500"}));
  // Each announcement carries the total over the formats, and the ignored -1 announces nothing.
  // The expected sum is written as an addition because the doubles are compared exactly, and a
  // literal 0.0145 might round differently.
  EXPECT_EQ(announced, (std::vector<double>{0.0125, 0.0125 + 0.002}));

  Restart();
  EXPECT_EQ(UserProperties::OV_estLTV_ALL_DOUBLE(), 0.0125 + 0.002);
}

TEST_F(UserPropertiesTest, AnIncreaseThatIsNoFiniteNumberChangesNothing) {
  UserProperties::Increase_OV_estLTV_INT(0.01);
  cloud->Clear();
  UserProperties::Increase_OV_estLTV_INT(std::numeric_limits<double>::infinity());
  UserProperties::Increase_OV_estLTV_RV(std::numeric_limits<double>::quiet_NaN());
  UserProperties::SetOV_estLTV_Banner(std::numeric_limits<double>::infinity());
  // Finite on its own, and 0.01 + max rounds back to max, so only the second call would reach
  // infinity.
  UserProperties::Increase_OV_estLTV_INT(std::numeric_limits<double>::max());
  UserProperties::Increase_OV_estLTV_INT(std::numeric_limits<double>::max());  // the sum would overflow

  EXPECT_TRUE(std::isfinite(UserProperties::OV_estLTV_ALL_DOUBLE()));
  EXPECT_EQ(Pushed("OV_estLTV_RV"), Strings{});
  EXPECT_EQ(Pushed("OV_estLTV_Banner"), Strings{});
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "not a finite number"));
}

TEST_F(UserPropertiesTest, ASavedValueThatIsNoNumberCountsFromZero) {
  // A decimal comma does not parse, and the text "NaN" is refused too; both count as zero, so the
  // total is 0 + 0 + 0.25.
  Prefs().SetString("OV_estLTV_INT", "0,5");
  Prefs().SetString("OV_estLTV_RV", "NaN");
  Prefs().SetString("OV_estLTV_Banner", "0.25");

  EXPECT_EQ(UserProperties::OV_estLTV_ALL_DOUBLE(), 0.25);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "the saved OV_estLTV_INT is not a number"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "the saved OV_estLTV_RV is not a number"));
}

TEST_F(UserPropertiesTest, BuildNumberIsPushedWithAtLeastFourDigits) {
  // The padding counts digits, not characters: -1 becomes "-0001" with the sign in front, and
  // 12345 is not cut.
  const std::pair<int, std::string> cases[] = {{7, "0007"}, {0, "0000"}, {-1, "-0001"}, {12345, "12345"}};
  for (const auto& [number, text] : cases) {
    cloud->Clear();
    UserProperties::SetOV_BuildNumber(number);
    EXPECT_EQ(Pushed("OV_BuildNumber"), Strings{text}) << number;
    EXPECT_EQ(UserProperties::OV_BuildNumber(), number);
  }
}

TEST_F(UserPropertiesTest, ConfigNotChangedTurnsFalseForGoodOnTheFirstChangeInAProcess) {
  UserProperties::SetOV_ConfigApplied("cfg-A");  // first of the process: nothing to compare
  EXPECT_EQ(Pushed("OV_ConfigNotChanged"), Strings{});
  UserProperties::SetOV_ConfigApplied("cfg-A");
  EXPECT_EQ(Pushed("OV_ConfigNotChanged"), (Strings{"True"}));
  UserProperties::SetOV_ConfigApplied("cfg-B");
  UserProperties::SetOV_ConfigApplied("cfg-A");  // false stays false and is not pushed again

  EXPECT_EQ(Pushed("OV_ConfigApplied"), (Strings{"cfg-A", "cfg-A", "cfg-B", "cfg-A"}));
  EXPECT_EQ(Pushed("OV_ConfigNotChanged"), (Strings{"True", "False"}));
  // The default of -1 tells a missing key from a saved 0, which stands for false.
  EXPECT_EQ(Prefs().GetInt("OV_ConfigNotChanged", -1), 0);

  Restart();
  EXPECT_EQ(UserProperties::OV_ConfigNotChanged(), "False");
  // The applied config is not saved, so the first one set after a restart again has nothing to be
  // compared with.
  EXPECT_EQ(UserProperties::OV_ConfigApplied(), "");
}

TEST_F(UserPropertiesTest, TextFieldsLiveForTheProcessOnly) {
  UserProperties::SetOV_Tracker("trk001");
  UserProperties::SetOV_UID("dev-1");
  UserProperties::SetOV_PNPermission(1);
  UserProperties::SetOV_CGI(1);
  EXPECT_EQ(Pushed("OV_Tracker"), Strings{"trk001"});
  EXPECT_EQ(Pushed("OV_PNPermission"), Strings{"Denied"});
  EXPECT_EQ(Pushed("OV_CGI"), Strings{"1"});
  UserProperties::SetOV_PNPermission(2);
  EXPECT_EQ(UserProperties::OV_PNPermission(), "Allowed");
  EXPECT_FALSE(Prefs().HasKey("OV_PNPermission"));

  Restart();
  EXPECT_EQ(UserProperties::OV_Tracker(), "");
  EXPECT_EQ(UserProperties::OV_UID(), "");
  EXPECT_EQ(UserProperties::OV_PNPermission(), "Not-Set");
}

TEST_F(UserPropertiesTest, ForceSetAllAgainPushesEveryTextProperty) {
  UserProperties::Increase_OV_count_INT(3);
  // Drops the pushes made by the increase, which would otherwise be added to the 20 counted below.
  cloud->Clear();
  UserProperties::ForceSetAllAgain();
  // A property added to or taken from ForceSetAllAgain changes this number. Values still at zero
  // are pushed as well, as OV_estLTV_ALL shows.
  EXPECT_EQ(cloud->UserProperties().size(), 20u);
  EXPECT_EQ(Pushed("OV_count_INT"), Strings{"3"});
  EXPECT_EQ(Pushed("OV_estLTV_ALL"), Strings{"0.000000"});
  EXPECT_EQ(Pushed("OV_BuildNumber"), Strings{});
}

}  // namespace
}  // namespace Zembrio::Orvelle
