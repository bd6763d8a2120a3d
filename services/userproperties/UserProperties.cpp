/*
 * Keeps one in-memory set of player values; setters change it and push the text form to analytics.
 * S() fills the set from the preference store at first use, and getters and setters both go
 * through it, so no separate start call is needed. Counters and lifetime values go through shared
 * helpers that store first, save second and push last, because the pushed totals are recomputed
 * from the stored state. The Increase methods add to the current value and hand the result to the
 * same path as the plain setters.
 */
#include "services/userproperties/UserProperties.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/engine/Log.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Text.h"
#include "platform/prefs/Preferences.h"
#include "services/analytics/OV_AnalyticsUtility.h"

namespace Zembrio::Orvelle {

namespace {

// Load() fills the permission, the counts, the lifetime values and configNotChanged. The texts,
// cgi, conversionValue and buildNumber are not read back, so they hold these defaults until their
// setters run.
struct State {
  std::string tracker, trackerName, configApplied, configInCache, uid;
  int pnPermission = 0;
  int countInt = 0, countRv = 0, countBanner = 0;
  int cgi = 0;
  double ltvInt = 0, ltvRv = 0, ltvBanner = 0;
  int undisclosedInt = 0, undisclosedRv = 0, undisclosedBanner = 0;
  int conversionValue = 0;
  int buildNumber = 0;
  bool configNotChanged = true;
};

// Read from the saved values at the first use after each world starts.
struct SavedState {
  // Empty until S() has loaded, which tells an unread state from one whose saved values are all
  // zero.
  std::optional<State> state;
};
engine::Statics<SavedState> saved;

// Lifetime values are saved as text, so reading one can fail. Text that does not parse, or that
// parses to infinity or NaN, gives a warning and 0, since a NaN let in here would spread into
// every later sum. A missing key reads as "0" and gives no warning.
double LoadLtv(const char* key) {
  const std::string text = engine::Preferences::GetString(key, "0");
  const std::optional<double> value = engine::ParseDouble(text);
  if (value && std::isfinite(*value)) return *value;
  engine::Debug::LogWarning(fmt::format("UserProperties: the saved {} is not a number; it counts from 0", key));
  return 0;
}

// Runs while the saved state is still empty, so it must not call S() or a getter that does: that
// would start another load and recurse without end.
State Load() {
  using engine::Preferences;
  State s;
  s.pnPermission = Preferences::GetInt(UserProperties::PUSH_NOTIFICATION_PERMISSION, 0);
  s.countInt = Preferences::GetInt(UserProperties::SHOWED_INT_COUNT, 0);
  s.countRv = Preferences::GetInt(UserProperties::SHOWED_RV_COUNT, 0);
  s.countBanner = Preferences::GetInt(UserProperties::SHOWED_BANNER_COUNT, 0);
  s.undisclosedInt = Preferences::GetInt(UserProperties::UNDISCLOSED_INT_COUNT, 0);
  s.undisclosedRv = Preferences::GetInt(UserProperties::UNDISCLOSED_RV_COUNT, 0);
  s.undisclosedBanner = Preferences::GetInt(UserProperties::UNDISCLOSED_BANNER_COUNT, 0);
  s.ltvInt = LoadLtv(UserProperties::ESTLTV_INT);
  s.ltvRv = LoadLtv(UserProperties::ESTLTV_RV);
  s.ltvBanner = LoadLtv(UserProperties::ESTLTV_BANNER);
  // A missing key counts as 1, so the flag starts true and only a saved 0 makes it false.
  s.configNotChanged = Preferences::GetInt(UserProperties::CONFIG_NOT_CHANGED, 1) != 0;
  return s;
}

// Loaded at first use in a process, as a class initialiser would.
State& S() {
  if (!saved->state) saved->state = Load();
  return *saved->state;
}

// The one way out: the cloud destination only.
void Push(const std::string& name, const std::string& value) { OV_AnalyticsUtility::SetUserProperty(name, value); }

// The pushed form only: 0.0125 gives "0.012500". SetLtv saves through FormatFloat instead, so this
// rounding does not reach the stored value.
std::string Ltv(double value) { return fmt::format("{:.6f}", value); }

// Adds in 64 bits and clamps to the int range, so a counter stops at its limit instead of
// overflowing: 2147483647 plus 1 stays 2147483647. The amount is long long to make the addition
// itself wide.
int Sum(int a, long long b) {
  const long long sum = a + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

// The member pointer picks which counter to change, and the key serves as both preference key and
// property name. Field and key must belong together, or the value comes back in another counter
// after the next load.
void SetCount(int State::*field, const char* key, int value) {
  S().*field = value;
  engine::Preferences::SetInt(key, value);
  Push(key, engine::FormatInt(value));
}

// SetCount has to run first, because the total is summed from the stored counts and would
// otherwise be pushed without the new value.
void SetUndisclosed(int State::*field, const char* key, int value) {
  SetCount(field, key, value);
  Push("OV_undisclosed_ALL", UserProperties::OV_undisclosed_ALL());
}

// A refused value returns before anything is stored, saved, pushed or raised. Otherwise the field
// is assigned first, since both the pushed total and the event argument are read back from the
// state: with 0.01 for one format and 0.0025 for another, listeners get about 0.0125.
void SetLtv(double State::*field, const char* key, double value) {
  if (!std::isfinite(value)) {
    engine::Debug::LogWarning(fmt::format("UserProperties: {} refused a value that is not a finite number", key));
    return;
  }
  S().*field = value;
  engine::Preferences::SetString(key, engine::FormatFloat(value));
  Push(key, Ltv(value));
  Push("OV_estLTV_ALL", UserProperties::OV_estLTV_ALL());
  UserProperties::UserLTVChanged.Raise(UserProperties::OV_estLTV_ALL_DOUBLE());
}

// A negative amount returns early, so it causes no push and no event, while an amount of 0 still
// goes through SetLtv and raises the event. A sum that overflows to infinity is refused by SetLtv,
// leaving the old value.
void IncreaseLtv(double State::*field, const char* key, double incAmount) {
  if (std::isnan(incAmount) || incAmount < 0) return;
  if (!std::isfinite(incAmount)) {
    engine::Debug::LogWarning(fmt::format("UserProperties: {} ignored an increase that is not a finite number", key));
    return;
  }
  SetLtv(field, key, S().*field + incAmount);
}

// Texts are held in memory and pushed, not saved, so they must be set again in each process.
void SetText(std::string State::*field, const char* key, const std::string& value) {
  S().*field = value;
  Push(key, value);
}

}  // namespace

// Clears the event along with the loaded values; the next access through S() reads the preferences
// again.
void UserProperties::ResetStatics() {
  statics.Reset();
  saved.Reset();
}

std::string UserProperties::OV_PNPermission() {
  switch (S().pnPermission) {
    case 0:
      return "Not-Set";
    case 1:
      return "Denied";
    default:
      return "Allowed";
  }
}
std::string UserProperties::OV_Tracker() { return S().tracker; }
std::string UserProperties::OV_TrackerName() { return S().trackerName; }
std::string UserProperties::OV_ConfigApplied() { return S().configApplied; }
std::string UserProperties::OV_ConfigInCache() { return S().configInCache; }
std::string UserProperties::OV_UID() { return S().uid; }
std::string UserProperties::OV_ConfigNotChanged() { return S().configNotChanged ? "True" : "False"; }
std::string UserProperties::OV_count_INT() { return engine::FormatInt(S().countInt); }
std::string UserProperties::OV_count_RV() { return engine::FormatInt(S().countRv); }
std::string UserProperties::OV_count_Banner() { return engine::FormatInt(S().countBanner); }
std::string UserProperties::OV_CGI() { return engine::FormatInt(S().cgi); }
std::string UserProperties::OV_ConversionValue() { return engine::FormatInt(S().conversionValue); }
std::string UserProperties::OV_estLTV_INT() { return Ltv(S().ltvInt); }
std::string UserProperties::OV_estLTV_RV() { return Ltv(S().ltvRv); }
std::string UserProperties::OV_estLTV_Banner() { return Ltv(S().ltvBanner); }
std::string UserProperties::OV_estLTV_ALL() { return Ltv(OV_estLTV_ALL_DOUBLE()); }
std::string UserProperties::OV_undisclosed_INT() { return engine::FormatInt(S().undisclosedInt); }
std::string UserProperties::OV_undisclosed_RV() { return engine::FormatInt(S().undisclosedRv); }
std::string UserProperties::OV_undisclosed_Banner() { return engine::FormatInt(S().undisclosedBanner); }
std::string UserProperties::OV_undisclosed_ALL() {
  const State& s = S();
  // Widened before adding, so three counts at the int limit give 6442450941 rather than
  // overflowing.
  return engine::FormatInt(static_cast<long long>(s.undisclosedInt) + s.undisclosedRv + s.undisclosedBanner);
}
double UserProperties::OV_estLTV_ALL_DOUBLE() {
  const State& s = S();
  return s.ltvInt + s.ltvRv + s.ltvBanner;
}
int UserProperties::OV_BuildNumber() { return S().buildNumber; }

void UserProperties::SetOV_Tracker(const std::string& tracker) { SetText(&State::tracker, "OV_Tracker", tracker); }
void UserProperties::SetOV_TrackerName(const std::string& trackerName) {
  SetText(&State::trackerName, "OV_TrackerName", trackerName);
}
void UserProperties::SetOV_UID(const std::string& uID) { SetText(&State::uid, "OV_UID", uID); }
void UserProperties::SetOV_ConfigInCache(const std::string& configInCache) {
  SetText(&State::configInCache, "OV_ConfigInCache", configInCache);
}

// Stores the number but pushes its text, so 1 is reported as "Denied".
void UserProperties::SetOV_PNPermission(int permission) {
  S().pnPermission = permission;
  Push(PUSH_NOTIFICATION_PERMISSION, OV_PNPermission());
}

void UserProperties::SetOV_CGI(int cgi) {
  S().cgi = cgi;
  Push("OV_CGI", OV_CGI());
}

void UserProperties::SetOV_ConversionValue(int conversionValue) {
  S().conversionValue = conversionValue;
  Push("OV_ConversionValue", OV_ConversionValue());
}

void UserProperties::SetOV_BuildNumber(int buildNumber) {
  S().buildNumber = buildNumber;
  // Zero-padded to four digits after the sign; widened so the lowest int has a magnitude.
  const long long number = buildNumber;
  // The sign is written apart because a width of four would count it: -1 would come out as "-001"
  // instead of "-0001". Longer numbers are not cut, so 12345 stays "12345".
  Push("OV_BuildNumber", number < 0 ? fmt::format("-{:04d}", -number) : fmt::format("{:04d}", number));
}

void UserProperties::SetOV_ConfigApplied(const std::string& configApplied) {
  State& s = S();
  // A copy, because the next line overwrites the field it is compared with.
  const std::string previous = s.configApplied;
  s.configApplied = configApplied;
  Push("OV_ConfigApplied", configApplied);
  // Setting "A" first compares nothing, as the previous value is empty. "A" again keeps the flag
  // true, "B" turns it false and saves 0, and going back to "A" skips this block. The applied
  // configuration is not saved but the flag is, so the first value of a process is never compared,
  // yet a false flag survives a restart.
  if (s.configNotChanged && !previous.empty()) {
    s.configNotChanged = previous == configApplied;
    engine::Preferences::SetInt(CONFIG_NOT_CHANGED, s.configNotChanged ? 1 : 0);
    Push(CONFIG_NOT_CHANGED, OV_ConfigNotChanged());
  }
}

void UserProperties::SetOV_count_INT(int intCount) { SetCount(&State::countInt, SHOWED_INT_COUNT, intCount); }
void UserProperties::SetOV_count_RV(int rvCount) { SetCount(&State::countRv, SHOWED_RV_COUNT, rvCount); }
void UserProperties::SetOV_count_Banner(int bannerCount) {
  SetCount(&State::countBanner, SHOWED_BANNER_COUNT, bannerCount);
}
void UserProperties::SetOV_undisclosed_INT(int count) {
  SetUndisclosed(&State::undisclosedInt, UNDISCLOSED_INT_COUNT, count);
}
void UserProperties::SetOV_undisclosed_RV(int count) {
  SetUndisclosed(&State::undisclosedRv, UNDISCLOSED_RV_COUNT, count);
}
void UserProperties::SetOV_undisclosed_Banner(int count) {
  SetUndisclosed(&State::undisclosedBanner, UNDISCLOSED_BANNER_COUNT, count);
}
void UserProperties::SetOV_estLTV_INT(double value) { SetLtv(&State::ltvInt, ESTLTV_INT, value); }
void UserProperties::SetOV_estLTV_RV(double value) { SetLtv(&State::ltvRv, ESTLTV_RV, value); }
void UserProperties::SetOV_estLTV_Banner(double value) { SetLtv(&State::ltvBanner, ESTLTV_BANNER, value); }

// A negative amount lowers the count, and nothing here stops it from going below zero.
void UserProperties::Increase_OV_count_INT(int incAmount) { SetOV_count_INT(Sum(S().countInt, incAmount)); }
void UserProperties::Increase_OV_count_RV(int incAmount) { SetOV_count_RV(Sum(S().countRv, incAmount)); }
void UserProperties::Increase_OV_count_Banner(int incAmount) { SetOV_count_Banner(Sum(S().countBanner, incAmount)); }
void UserProperties::Increase_OV_undisclosed_INT(int incAmount) {
  SetOV_undisclosed_INT(Sum(S().undisclosedInt, incAmount));
}
void UserProperties::Increase_OV_undisclosed_RV(int incAmount) {
  SetOV_undisclosed_RV(Sum(S().undisclosedRv, incAmount));
}
void UserProperties::Increase_OV_undisclosed_Banner(int incAmount) {
  SetOV_undisclosed_Banner(Sum(S().undisclosedBanner, incAmount));
}
void UserProperties::Increase_OV_estLTV_INT(double incAmount) { IncreaseLtv(&State::ltvInt, ESTLTV_INT, incAmount); }
void UserProperties::Increase_OV_estLTV_RV(double incAmount) { IncreaseLtv(&State::ltvRv, ESTLTV_RV, incAmount); }
void UserProperties::Increase_OV_estLTV_Banner(double incAmount) {
  IncreaseLtv(&State::ltvBanner, ESTLTV_BANNER, incAmount);
}

// Each name is paired with its getter, so the values are read at the time of the call. Nothing is
// saved and no event is raised. A new text property needs a row here to be pushed again; the build
// number has none.
void UserProperties::ForceSetAllAgain() {
  const std::pair<const char*, std::string (*)()> properties[] = {
      {"OV_PNPermission", &OV_PNPermission},
      {"OV_Tracker", &OV_Tracker},
      {"OV_TrackerName", &OV_TrackerName},
      {"OV_ConfigApplied", &OV_ConfigApplied},
      {"OV_ConfigInCache", &OV_ConfigInCache},
      {"OV_UID", &OV_UID},
      {"OV_ConfigNotChanged", &OV_ConfigNotChanged},
      {"OV_count_INT", &OV_count_INT},
      {"OV_count_RV", &OV_count_RV},
      {"OV_count_Banner", &OV_count_Banner},
      {"OV_CGI", &OV_CGI},
      {"OV_ConversionValue", &OV_ConversionValue},
      {"OV_estLTV_INT", &OV_estLTV_INT},
      {"OV_estLTV_RV", &OV_estLTV_RV},
      {"OV_estLTV_Banner", &OV_estLTV_Banner},
      {"OV_estLTV_ALL", &OV_estLTV_ALL},
      {"OV_undisclosed_INT", &OV_undisclosed_INT},
      {"OV_undisclosed_RV", &OV_undisclosed_RV},
      {"OV_undisclosed_Banner", &OV_undisclosed_Banner},
      {"OV_undisclosed_ALL", &OV_undisclosed_ALL},
  };
  for (const auto& [name, read] : properties) Push(name, read());
}

}  // namespace Zembrio::Orvelle
