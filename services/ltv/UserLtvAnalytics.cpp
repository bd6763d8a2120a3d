/*
 * Reports the growth of a user's estimated lifetime value as a series of events.
 * SendEstLTVUpdatedEvents reads the last value sent, sends at most one goal judged by that earlier
 * value, then walks the ladder up to the new total. Each rung is saved as soon as it is sent, so a
 * later call or process carries on from there. The last sent value is cached in static state after
 * its first read from the preferences.
 */
#include "services/ltv/UserLtvAnalytics.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Text.h"
#include "platform/prefs/Preferences.h"
#include "services/Orvelle.h"
#include "services/apptracking/OV_AppTrackingAnalyticUtility.h"
#include "services/utilities/Utilities.h"

namespace Zembrio::Orvelle {

namespace {

// One step below zero, so the first rung of a new user is 0.000 and is itself sent.
constexpr double DefaultLastSent = -0.001;
constexpr double MaxLastSent = 1e9;

struct StaticState {
  // Empty until the saved value has been read; the preferences are not read again until
  // ResetStatics.
  std::optional<double> lastSent;
  std::optional<engine::sdk::AttributionEvent> ilrd;
};
engine::Statics<StaticState> statics;

// The ladder runs on whole thousandths, so every step moves it on and
// rounding never repeats or skips a rung.
long long Thousandths(double value) { return std::llround(value * 1000.0); }
double FromThousandths(long long m) { return static_cast<double>(m) / 1000.0 + 0.0; }
// The bounds are those of _0_001_TILL and its neighbours in thousandths, and ProcessDouble repeats
// them, so they must change together. A rung on a bound takes the wider step: 49, 50, 52 and 98,
// 100, 105 and 595, 600, 610.
long long StepThousandths(long long m) {
  if (m < 50) return 1;
  if (m < 100) return 2;
  if (m < 600) return 5;
  return 10;
}

double LoadLastSent() {
  const std::string text = engine::Preferences::GetString(UserLtvAnalytics::LASTSENTESTLTV, "-0.001");
  const std::optional<double> value = engine::ParseDouble(text);
  // Below the default it would send rungs under zero; beyond a billion dollars
  // (or not finite) it is no lifetime value and cannot be counted in thousandths.
  if (!value || !std::isfinite(*value) || *value < DefaultLastSent || *value > MaxLastSent) {
    engine::Debug::LogWarning(fmt::format(
        "UserLtvAnalytics: the saved {} \"{}\" is not a value of the ladder; the ladder starts again from 0",
        UserLtvAnalytics::LASTSENTESTLTV, text));
    return DefaultLastSent;
  }
  return FromThousandths(Thousandths(*value));
}

}  // namespace

void UserLtvAnalytics::ResetStatics() { statics.Reset(); }

double UserLtvAnalytics::LastSentEstLTV() {
  if (!statics->lastSent) statics->lastSent = LoadLastSent();
  return *statics->lastSent;
}

std::optional<engine::sdk::AttributionEvent>& UserLtvAnalytics::ilrdEvent() {
  // Looked for again while absent: the tracking settings may come after the first use.
  if (!statics->ilrd) {
    const std::string& token = Orvelle::AppTrackingManager.GetAppEventsILRDToken();
    // The token is copied once, when the event is created; a token that changes afterwards is not
    // picked up. Callers get a reference to this one shared event, so a revenue set on it stays
    // until the next one replaces it.
    if (!engine::Trim(token).empty()) {
      statics->ilrd.emplace();
      statics->ilrd->token = token;
    }
  }
  return statics->ilrd;
}

double UserLtvAnalytics::IncreaseAmount(double value) {
  if (value < _0_001_TILL) return 0.001;
  if (value < _0_002_TILL) return 0.002;
  if (value < _0_005_TILL) return 0.005;
  return 0.01;
}

double UserLtvAnalytics::ProcessDouble(double value) {
  // Infinity and NaN have no count in thousandths, so they go back as they came.
  if (!std::isfinite(value)) return value;
  const long long m = Thousandths(value);
  if (m < 50) return FromThousandths(m);
  // Each bound is a multiple of the step that follows it, so cutting the remainder lands on a
  // rung: 0.053 gives 0.052, 0.123 gives 0.120 and 0.617 gives 0.610.
  if (m < 100) return FromThousandths(m - m % 2);
  if (m < 600) return FromThousandths(m - m % 5);
  return FromThousandths(m - m % 10);
}

double UserLtvAnalytics::GetLTVGoalThreshold(int level) {
  switch (level) {
    case 0:
      return 0.4;
    case 1:
      return 0.6;
    default:
      return 0;
  }
}

std::string UserLtvAnalytics::GetLTVGoalToken(int level) {
  switch (level) {
    case 0:
      return Orvelle::AppTrackingManager.GetLTVGoal1Token();
    case 1:
      return Orvelle::AppTrackingManager.GetLTVGoal2Token();
    default:
      return "";
  }
}

void UserLtvAnalytics::SendEstLTVUpdatedEvents(double estLTV) {
  if (!std::isfinite(estLTV)) {
    engine::Debug::LogWarning("UserLtvAnalytics: the estimated lifetime value is not a finite number; ignored");
    return;
  }
  const double before = LastSentEstLTV();

  for (int goal = 0; goal < static_cast<int>(EARNING_TAGS.size()); ++goal) {
    const char* tag = EARNING_TAGS[static_cast<std::size_t>(goal)];
    // The goal is compared with the value sent before this call, not with `estLTV`. Going from 0.3
    // to 0.7 sends no goal in that call; the next call sends goal 0 and the one after it goal 1.
    // Exactly 0.4 does not reach goal 0.
    if (engine::Preferences::HasKey(tag) || !(GetLTVGoalThreshold(goal) < before)) continue;
    OV_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent(GetLTVGoalToken(goal), false);
    if (auto& event = ilrdEvent()) {
      event->SetRevenue(before, "USD");
      try {
        engine::sdk::AttributionSdk::Current().TrackEvent(*event);
      } catch (...) {
        engine::Debug::LogError(CaughtExceptionText("UserLtvAnalytics: the revenue event was not sent: ",
                                                    "UserLtvAnalytics.SendEstLTVUpdatedEvents"));
      }
    }
    // The goal is marked even when the revenue event threw, so that failure does not make it go
    // out again. HasKey looks only at the key's presence, not its number.
    engine::Preferences::SetInt(tag, 1);
    engine::Preferences::Save();
    break;
  }

  long long rung = Thousandths(before);
  rung += StepThousandths(rung);
  // From 0.012 to a total of 0.0145 this sends 0.013 and 0.014. A total at or below the last value
  // sends nothing.
  for (int sent = 0; FromThousandths(rung) <= estLTV; ++sent) {
    if (sent == MaxLadderEventsPerCall) {
      engine::Debug::LogWarning(
          fmt::format("UserLtvAnalytics: {} ladder events in one call; the rest follow with the next calls", sent));
      return;
    }
    SendAnalyticEstLTVEventAndUpdateLastSent(FromThousandths(rung));
    rung += StepThousandths(rung);
  }
}

void UserLtvAnalytics::SendAnalyticEstLTVEventAndUpdateLastSent(double value) {
  if (!std::isfinite(value) || value < DefaultLastSent || value > MaxLastSent) {
    engine::Debug::LogWarning("UserLtvAnalytics: a ladder value out of range was not sent");
    return;
  }
  // Adding 0.0 turns a negative zero into plain zero, which would otherwise print as "-0.000". The
  // text keeps its dot because LoadLastSent parses it back; only the event name swaps it, so 1.25
  // becomes "OV_conv_est_1f250".
  const std::string text = fmt::format("{:.3f}", value + 0.0);
  std::string name = std::string(EVENT_PREFIX) + text;
  std::replace(name.begin(), name.end(), '.', 'f');
  static constexpr std::array<AnalyticPlatform, 1> CloudOnly{AnalyticPlatform::Cloud};
  Orvelle::AnalyticManager.SendEvent(name, CloudOnly);
  // Recorded after SendEvent returns, so a rung whose sending throws is still due at the next
  // call.
  statics->lastSent = value;
  engine::Preferences::SetString(LASTSENTESTLTV, text);
  engine::Preferences::Save();
}

}  // namespace Zembrio::Orvelle
