/*
 * Keeps the install date in the preference store and measures the first day from it, using the
 * clock and date format declared with SessionCounter.
 */
#include "services/sessions/IOSATTConversionManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/Text.h"
#include "platform/prefs/Preferences.h"
#include "services/sessions/SessionCounter.h"

namespace Zembrio::Orvelle {

void IOSATTConversionManager::SkAdNetworkRegisterAppForNetworkAttribution() {
  if (engine::Preferences::GetString(INSTALL_DATE_KEY, "").empty())
    engine::Preferences::SetString(INSTALL_DATE_KEY, FormatUtcDateTime(UtcNow()));
}

// The first day is 24 hours, not a calendar day: installed at 23:00, it lasts until 22:59:59 the
// next day. Any non-negative value under the stop key ends it early, and a missing date counts as
// not the first day.
bool IOSATTConversionManager::IsInFirstDay() {
  if (engine::Preferences::GetInt(STOP_CHECKING_DATE_KEY, -1) >= 0) return false;
  const std::string stored = engine::Preferences::GetString(INSTALL_DATE_KEY, "");
  if (stored.empty()) return false;
  const auto installed = ParseUtcDateTime(stored);
  if (!installed) {
    engine::Debug::LogWarningFormat("IOSATTConversionManager: \"{}\" is not an install date; not the first day",
                                    engine::LoggedText(stored));
    return false;
  }
  // Whole days, truncated towards zero: a clock set before the install still counts as day 0.
  return std::chrono::duration_cast<std::chrono::days>(UtcNowSeconds() - *installed).count() <= 0;
}

}  // namespace Zembrio::Orvelle
