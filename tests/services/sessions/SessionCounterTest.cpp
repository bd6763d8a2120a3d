// Sessions, days of use and the first day after install, as the preference
// store keeps them across runs, on a UTC clock the test moves.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>

#include "platform/prefs/Preferences.h"
#include "services/sessions/IOSATTConversionManager.h"
#include "services/sessions/SessionCounter.h"
#include "tests/support/TestWorld.h"

namespace Zembrio::Orvelle {
namespace {

using namespace std::chrono_literals;
using engine::Preferences;

// Gives each test a UTC clock that moves only when the test changes it, and counts the
// session-change notifications.
class SessionCounterTest : public clinic::testing::TestWorld {
 protected:
  // Two hours before midnight on the last day of a month, so a few hours' step crosses both a day
  // and a month boundary.
  std::chrono::system_clock::time_point now = std::chrono::sys_days(std::chrono::year(2026) / 1 / 31) + 22h;
  int changes = 0;

  void SetUp() override {
    // Reads the member on each call, so assigning to now moves the clock at once.
    world.SetUtcClock([this] { return now; });
    SessionCounter::OnSessionCountChanged.Add([this] { ++changes; });
  }
  int Days() const { return Preferences::GetInt(SessionCounter::ConsecutiveDayCountKey, 0); }
  std::string LastDate() const { return Preferences::GetString(SessionCounter::LastSessionDateKey, "None"); }
  // The facade's order at start: the day count, then the start-up session.
  void Boot() {
    // Compares today with the saved date and then saves today, so a date left by an earlier run is
    // only available to this first call.
    SessionCounter::DayCountCalculation();
    SessionCounter::Start();
  }
};

TEST_F(SessionCounterTest, FirstBootCountsOneSessionAndNoDayAndIsTheFirstDay) {
  IOSATTConversionManager::SkAdNetworkRegisterAppForNetworkAttribution();
  Boot();
  EXPECT_EQ(SessionCounter::SessionCount(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(LastDate(), "01/31/2026 22:00:00");
  // Without an earlier date there is no day to be later than, so the count starts at 0 and not at
  // 1.
  EXPECT_EQ(Days(), 0);
  EXPECT_TRUE(IOSATTConversionManager::IsInFirstDay());

  // The install date is written once: a later boot keeps it.
  now += 48h;
  IOSATTConversionManager::SkAdNetworkRegisterAppForNetworkAttribution();
  EXPECT_EQ(Preferences::GetString(IOSATTConversionManager::INSTALL_DATE_KEY, ""), "01/31/2026 22:00:00");
}

TEST_F(SessionCounterTest, AResumeIsANewSessionAfterSixtySecondsAwayOrWithoutARecordedPause) {
  // Start has not run yet, so this must not create a session ahead of the start-up one.
  SessionCounter::OnApplicationPause(false);
  EXPECT_EQ(SessionCounter::SessionCount(), 0) << "a resume before the start changes nothing";
  Boot();
  SessionCounter::OnApplicationPause(false);
  EXPECT_EQ(SessionCounter::SessionCount(), 2) << "no pause recorded in this process: the earliest date";

  SessionCounter::OnApplicationPause(true);
  // A tenth of a second below the limit; the next absence hits exactly 60 s, which already counts
  // as a new session.
  now += 59900ms;
  SessionCounter::OnApplicationPause(false);
  EXPECT_EQ(SessionCounter::SessionCount(), 2);

  SessionCounter::OnApplicationPause(true);
  now += 60s;
  SessionCounter::OnApplicationPause(false);
  EXPECT_EQ(SessionCounter::SessionCount(), 3);
  // One notification for each counted session: the start, the resume without a pause and the 60 s
  // absence. The ignored resumes send none.
  EXPECT_EQ(changes, 3);
}

TEST_F(SessionCounterTest, ALaterUtcCalendarDayCountsOnceAndTheSameDayNotAtAll) {
  Boot();
  // Only three hours pass, so the day counts because the calendar date changed and not because 24
  // hours went by.
  now += 3h;  // 31 January 22:00 -> 1 February 01:00
  SessionCounter::DayCountCalculation();
  EXPECT_EQ(Days(), 1);
  EXPECT_EQ(LastDate(), "02/01/2026 01:00:00");
  now += 20h;  // still 1 February
  SessionCounter::DayCountCalculation();
  EXPECT_EQ(Days(), 1);
}

TEST_F(SessionCounterTest, TheFirstDayEndsTwentyFourHoursAfterInstallAndAStopFlagEndsItAtOnce) {
  IOSATTConversionManager::SkAdNetworkRegisterAppForNetworkAttribution();
  const auto installed = now;
  // Already the next calendar day, yet still the first day: this limit is elapsed time, unlike the
  // day count.
  now = installed + 23h + 59min;
  EXPECT_TRUE(IOSATTConversionManager::IsInFirstDay());
  now = installed - 5h;
  EXPECT_TRUE(IOSATTConversionManager::IsInFirstDay()) << "a clock set before the install is day 0";
  now = installed + 24h;
  EXPECT_FALSE(IOSATTConversionManager::IsInFirstDay());

  // Back inside the first day, so the flag is the only thing that can end it.
  now = installed;
  // A stored 0 is enough to end the first day.
  Preferences::SetInt(IOSATTConversionManager::STOP_CHECKING_DATE_KEY, 0);
  EXPECT_FALSE(IOSATTConversionManager::IsInFirstDay());
}

// Saved dates this system did not write, or years the clock cannot hold.
class BadStoredDateTest : public SessionCounterTest, public ::testing::WithParamInterface<const char*> {};

// The same text is saved under both keys, so the session date and the install date each have to
// reject it and log their own warning.
TEST_P(BadStoredDateTest, CountsAsNoDateWithALogLineAndTheStartGoesOn) {
  const std::string stored = GetParam();
  Preferences::SetString(SessionCounter::LastSessionDateKey, stored);
  Preferences::SetString(IOSATTConversionManager::INSTALL_DATE_KEY, stored);
  Boot();
  EXPECT_EQ(SessionCounter::SessionCount(), 1);
  EXPECT_EQ(Days(), 0);
  EXPECT_EQ(LastDate(), "01/31/2026 22:00:00") << "today replaces it";
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "is not a session date"));

  // An unreadable install date does not count as the first day, and unlike the session date it is
  // not expected to be replaced here.
  EXPECT_FALSE(IOSATTConversionManager::IsInFirstDay());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "is not an install date"));
}

// Years outside the range of a nanosecond clock, a day that February lacks, another date format,
// plain text, and a valid date with text after it. The last one shows that the whole string has to
// match.
INSTANTIATE_TEST_SUITE_P(Dates, BadStoredDateTest,
                         ::testing::Values("12/27/1026 17:08:39", "12/31/9999 23:59:59", "01/01/1677 00:00:00",
                                           "02/30/2026 10:00:00", "2026-01-31 22:00:00", "None yet",
                                           "01/31/2026 22:00:00 extra"));

// A 5 MB saved date went into one warning line, terminal escapes and all.
TEST_F(SessionCounterTest, AHugeOrEscapedSavedDateIsLoggedEscapedAndShort) {
  // An escape sequence and a carriage return come first, so they fall within the part that a
  // shortened message still shows.
  const std::string stored = "\x1b[2J\r" + std::string(5 << 20, '7');
  Preferences::SetString(SessionCounter::LastSessionDateKey, stored);
  Preferences::SetString(IOSATTConversionManager::INSTALL_DATE_KEY, stored);
  Boot();
  EXPECT_FALSE(IOSATTConversionManager::IsInFirstDay());
  int seen = 0;
  for (const engine::LogEntry& entry : log.Entries()) {
    // The common start of "is not a session date" and "is not an install date", so one search
    // finds both warnings.
    if (entry.message.find("is not a") == std::string::npos) continue;
    ++seen;
    EXPECT_LT(entry.message.size(), 300u);
    EXPECT_EQ(entry.message.find_first_of("\x1b\r"), std::string::npos) << entry.message;
    // Control characters appear as a backslash, x and two hex digits, so the carriage return reads
    // \x0d in the log.
    EXPECT_NE(entry.message.find("\\x1b[2J\\x0d"), std::string::npos) << entry.message;
  }
  // Proves that the checks in the loop ran for both dates; with no matching entry they would pass
  // unnoticed.
  EXPECT_EQ(seen, 2);
}

TEST_F(SessionCounterTest, CountsAtTheLargestIntStayThere) {
  Preferences::SetInt(SessionCounter::SessionCountKey, INT_MAX);
  Preferences::SetInt(SessionCounter::ConsecutiveDayCountKey, INT_MAX);
  // The day before the clock's date, so Boot has a reason to raise the day count as well as the
  // session count. Adding 1 to INT_MAX would overflow, so both must stay put while the date still
  // moves on.
  Preferences::SetString(SessionCounter::LastSessionDateKey, "01/30/2026 10:00:00");
  Boot();
  EXPECT_EQ(SessionCounter::SessionCount(), INT_MAX);
  EXPECT_EQ(Days(), INT_MAX);
  EXPECT_EQ(LastDate(), "01/31/2026 22:00:00");
}

TEST_F(SessionCounterTest, DatesAreReadBackAsWritten) {
  const auto parsed = ParseUtcDateTime(FormatUtcDateTime(now));
  ASSERT_TRUE(parsed.has_value());
  // The text format ends at whole seconds, so any fraction is cut off before comparing.
  EXPECT_EQ(*parsed, std::chrono::floor<std::chrono::seconds>(now));
}

}  // namespace
}  // namespace Zembrio::Orvelle
