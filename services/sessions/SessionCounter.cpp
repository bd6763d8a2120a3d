/*
 * Counts sessions and session days in the preference store, and provides the UTC clock and date
 * text that the install date uses too. Start counts the first session and OnApplicationPause the
 * later ones; both go through AddSession to SetSessionCount, which stores the count, updates the
 * day count and then tells the listeners. The pause time and the started flag live in the shared
 * statics, so they last no longer than those, while the counts persist.
 */
#include "services/sessions/SessionCounter.h"

#include <fmt/format.h>

#include <climits>
#include <cstdio>

#include "platform/engine/Log.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "platform/prefs/Preferences.h"

namespace Zembrio::Orvelle {

namespace {
// A count that has reached the largest int stays there instead of wrapping negative.
int SaturatingIncrement(int value) { return value == INT_MAX ? INT_MAX : value + 1; }

// A missing key reads as 0, so the first call stores and returns 1.
int IncrementedPref(const char* key) {
  const int next = SaturatingIncrement(engine::Preferences::GetInt(key, 0));
  engine::Preferences::SetInt(key, next);
  return next;
}
}  // namespace

std::chrono::system_clock::time_point UtcNow() {
  if (engine::World* world = engine::World::CurrentOrNull()) return world->UtcNow();
  return std::chrono::system_clock::now();
}

UtcSeconds UtcNowSeconds() { return std::chrono::floor<std::chrono::seconds>(UtcNow()); }

std::string FormatUtcDateTime(std::chrono::system_clock::time_point time) {
  // Floor rather than truncation keeps the time of day non-negative for dates before 1970 as well.
  // A remainder of 3661 s prints as 01:01:01.
  const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(day);
  const auto seconds = std::chrono::floor<std::chrono::seconds>(time - day).count();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), static_cast<int>(date.year()), seconds / 3600,
                     seconds / 60 % 60, seconds % 60);
}

std::optional<UtcSeconds> ParseUtcDateTime(std::string_view text) {
  unsigned month = 0, day = 0;
  int year = 0, hour = 0, minute = 0, second = 0;
  char tail = 0;
  const std::string copy(text);
  // The seventh conversion catches trailing text: a well-formed date fills exactly six fields, and
  // one more character makes it seven and is refused.
  if (std::sscanf(copy.c_str(), "%2u/%2u/%4d %2d:%2d:%2d%c", &month, &day, &year, &hour, &minute, &second, &tail) != 6)
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
  // The calendar check refuses dates such as 02/30. The negative checks are needed because a
  // signed two-character field also accepts "-1".
  if (!date.ok() || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0)
    return std::nullopt;
  const UtcSeconds parsed = std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
                            std::chrono::seconds(second);
  using Clock = std::chrono::system_clock;
  // Both limits are rounded inwards, so a date that passes can be converted to the clock's finer
  // unit without overflow.
  const UtcSeconds earliest = std::chrono::ceil<std::chrono::seconds>(Clock::time_point::min());
  const UtcSeconds latest = std::chrono::floor<std::chrono::seconds>(Clock::time_point::max());
  if (parsed < earliest || parsed > latest) return std::nullopt;
  return parsed;
}

int SessionCounter::SessionCount() { return engine::Preferences::GetInt(SessionCountKey, 0); }

void SessionCounter::SetSessionCount(int count) {
  // Stored and followed by the day count before the event is raised, so handlers read both new
  // values.
  engine::Preferences::SetInt(SessionCountKey, count);
  DayCountCalculation();
  OnSessionCountChanged.Raise();
}

void SessionCounter::AddSession() { SetSessionCount(SaturatingIncrement(SessionCount())); }

// The first session stores today and then compares it with itself, so the day count stays 0. With
// 03/01 23:59 stored, a session at 03/02 00:01 adds one; a gap of a week also adds just one. A
// clock set back changes nothing, and the stored date stays.
void SessionCounter::DayCountCalculation() {
  const auto now = UtcNow();
  if (engine::Preferences::GetString(LastSessionDateKey, "None") == "None")
    engine::Preferences::SetString(LastSessionDateKey, FormatUtcDateTime(now));
  const std::string stored = engine::Preferences::GetString(LastSessionDateKey, "None");
  const auto last = ParseUtcDateTime(stored);
  if (!last) {
    // Not written by us, or a year the clock cannot hold: the day count goes on from today.
    engine::Debug::LogWarningFormat("SessionCounter: \"{}\" is not a session date; today is stored instead",
                                    engine::LoggedText(stored));
    engine::Preferences::SetString(LastSessionDateKey, FormatUtcDateTime(now));
    return;
  }
  if (std::chrono::floor<std::chrono::days>(now) > std::chrono::floor<std::chrono::days>(*last)) {
    IncrementedPref(ConsecutiveDayCountKey);
    engine::Preferences::SetString(LastSessionDateKey, FormatUtcDateTime(now));
  }
}

void SessionCounter::Start() {
  // Set before the session is added, so that a handler of the count event already sees IsStarted()
  // as true.
  statics->started = true;
  AddSession();
}

// Away from 12:00:00 to 12:00:59 is the same session, to 12:01:00 a new one. The test for the
// earliest date must stay ahead of the subtraction, which would overflow with that value.
void SessionCounter::OnApplicationPause(bool paused) {
  const auto now = UtcNow();
  if (paused) {
    statics->pauseTime = now;
    return;
  }
  // Before Start a resume counts nothing, since Start adds the first session itself.
  if (!statics->started) return;
  // The earliest date until the first pause: a resume without one is a new session.
  const bool longAway = statics->pauseTime == std::chrono::system_clock::time_point::min() ||
                        std::chrono::duration<double>(now - statics->pauseTime).count() >= NewSessionAfterSeconds;
  if (longAway) AddSession();
}

}  // namespace Zembrio::Orvelle
