#pragma once
// Counts sessions (one at start-up, one per return after 60 s or more away)
// and the later UTC calendar days on which one began, in the preference store.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/Statics.h"

namespace Zembrio::Orvelle {

class SessionCounter {
  struct StaticState {
    engine::Event<> OnSessionCountChanged;
    std::chrono::system_clock::time_point pauseTime = std::chrono::system_clock::time_point::min();
    bool started = false;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static constexpr const char* SessionCountKey = "AppSessionCount";
  static constexpr const char* LastSessionDateKey = "LastSessionDate";
  static constexpr const char* ConsecutiveDayCountKey = "ConsecutiveDayCount";
  static constexpr double NewSessionAfterSeconds = 60.0;

  static inline engine::Event<>& OnSessionCountChanged = statics->OnSessionCountChanged;

  static int SessionCount();
  // Stores, counts the day, then raises OnSessionCountChanged.
  static void SetSessionCount(int count);
  static void DayCountCalculation();
  static void Start();
  static void OnApplicationPause(bool paused);
  static bool IsStarted() { return statics->started; }

 private:
  static void AddSession();
};

// Stored dates are whole seconds: any four-digit year fits, unlike the clock's
// nanosecond time points (about 1678 to 2262).
using UtcSeconds = std::chrono::sys_seconds;

// "MM/dd/yyyy HH:mm:ss" in UTC, the form every stored date of the services uses.
std::string FormatUtcDateTime(std::chrono::system_clock::time_point time);
// None for text of another form, an impossible date, or a date the clock
// cannot hold (so it can never be compared with the clock's time).
std::optional<UtcSeconds> ParseUtcDateTime(std::string_view text);
// The world's UTC clock, or the system's without a world.
std::chrono::system_clock::time_point UtcNow();
UtcSeconds UtcNowSeconds();

}  // namespace Zembrio::Orvelle
