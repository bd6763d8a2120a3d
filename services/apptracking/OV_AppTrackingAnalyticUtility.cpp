/*
 * Turns shown ads into saved points and sends each ad goal's event once the points reach its
 * threshold. SetInterstitialAdCount and SetRewardedAdCount both count the ad, add the points of
 * its kind and then run the goal check, which walks on from the saved goal index. Count, points
 * and index live in Preferences, while the goal tokens come from a map built out of
 * AppTrackingConfig. SendAppTrackingAnalyticEvent stands apart: it sends one event for the
 * caller's token and does not read or write those saved values itself.
 */
#include "services/apptracking/OV_AppTrackingAnalyticUtility.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "platform/engine/Log.h"
#include "platform/engine/Saturating.h"
#include "platform/prefs/Preferences.h"
#include "services/Orvelle.h"
#include "services/utilities/Utilities.h"

namespace Zembrio::Orvelle {

const std::map<AppTrackingAdGoalEventType, std::string>& OV_AppTrackingAnalyticUtility::appTrackingAdGoalEventMap() {
  // Built on the first call and then kept, so AppTrackingConfig must be filled before the first
  // goal check: a token changed later is not picked up.
  if (!statics->goalEventMap)
    statics->goalEventMap = std::map<AppTrackingAdGoalEventType, std::string>{
        {AppTrackingAdGoalEventType::AD_Goal_1, AppTrackingConfig.AdGoal1ID},
        {AppTrackingAdGoalEventType::AD_Goal_2, AppTrackingConfig.AdGoal2ID},
        {AppTrackingAdGoalEventType::AD_Goal_3, AppTrackingConfig.AdGoal3ID},
    };
  return *statics->goalEventMap;
}

void OV_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent(
    const std::string& eventToken, bool withGameProgressTracing,
    const std::vector<std::pair<std::string, std::string>>& parameters) {
  if (eventToken.empty()) {
    engine::Debug::LogError("Send App Tracking Analytic error \"EVENT TOKEN IS EMPTY\" - while sending ");
    return;
  }
  // Building the event and adding its parameters sit inside the try as well, so an exception from
  // either is logged instead of reaching the game.
  try {
    AppTrackingEvent trackingEvent(eventToken);
    for (const auto& [key, value] : parameters) trackingEvent.addCallbackParameter(key, value);
    Orvelle::AppTrackingManager.TrackEvent(trackingEvent, withGameProgressTracing);
  } catch (...) {
    // The token stays out of the log: it is configuration of the build.
    engine::Debug::LogError(CaughtExceptionText("Send App Tracking Analytic exception - while sending an event: ",
                                                "OV_AppTrackingAnalyticUtility.SendAppTrackingAnalyticEvent"));
  }
}

int OV_AppTrackingAnalyticUtility::OV_AD_INT_COUNT() { return engine::Preferences::GetInt(AdCountKey, 0); }
int OV_AppTrackingAnalyticUtility::OV_AD_REW_COUNT() { return engine::Preferences::GetInt(AdCountKey, 0); }
int OV_AppTrackingAnalyticUtility::GetAppTrackingAdGoalIndex() {
  return engine::Preferences::GetInt(AdGoalIndexKey, 0);
}
int OV_AppTrackingAnalyticUtility::GetAppTrackingAdGoalPoints() {
  return engine::Preferences::GetInt(AdGoalPointsKey, 0);
}

void OV_AppTrackingAnalyticUtility::AddAdCount() {
  // Goes through SaturatingAdd because a plain int addition that overflows is undefined behaviour.
  engine::Preferences::SetInt(AdCountKey, engine::SaturatingAdd(OV_AD_INT_COUNT(), 1));
}

void OV_AppTrackingAnalyticUtility::AddAppTrackingAdGoalIndex() {
  engine::Preferences::SetInt(AdGoalIndexKey, engine::SaturatingAdd(GetAppTrackingAdGoalIndex(), 1));
}

void OV_AppTrackingAnalyticUtility::AddAppTrackingAdGoalPoints(int points) {
  engine::Preferences::SetInt(AdGoalPointsKey, engine::SaturatingAdd(GetAppTrackingAdGoalPoints(), points));
}

void OV_AppTrackingAnalyticUtility::SetInterstitialAdCount() {
  AddAdCount();
  // The points must be saved before the check, which reads them back from Preferences. With the
  // default 10 points and first threshold of 250, the 25th interstitial sends the first goal.
  AddAppTrackingAdGoalPoints(AppTrackingConfig.InterstitialPoint);
  CheckAndSendAppTrackingAdGoalEvent();
}

void OV_AppTrackingAnalyticUtility::SetRewardedAdCount() {
  AddAdCount();
  // Both kinds of ad feed one total: by default 4 rewarded ads (100) and 15 interstitials (150)
  // reach 250 together.
  AddAppTrackingAdGoalPoints(AppTrackingConfig.RewardedPoint);
  CheckAndSendAppTrackingAdGoalEvent();
}

void OV_AppTrackingAnalyticUtility::CheckAndSendAppTrackingAdGoalEvent() {
  // Points are not spent when a goal is sent, so thresholds are running totals. With 450 points,
  // index 0 and thresholds 250, 400 and 600, goals 0 and 1 go out, the index becomes 2, and 450 <
  // 600 ends the check.
  const int points = GetAppTrackingAdGoalPoints();
  const auto& thresholds = AppTrackingConfig.GoalThresholdArray;
  const auto& tokens = appTrackingAdGoalEventMap();
  for (int goal = std::max(0, GetAppTrackingAdGoalIndex()); goal < static_cast<int>(thresholds.size()); ++goal) {
    // Goals are reached in order: a later goal never goes out before an earlier one.
    if (points < thresholds[static_cast<std::size_t>(goal)]) return;
    // The index does not move here, so with four thresholds and three tokens this warning comes
    // back at each later check.
    if (!tokens.contains(static_cast<AppTrackingAdGoalEventType>(goal))) {
      engine::Debug::LogWarning(
          fmt::format("Ad goal {} has a threshold but no goal event; goals stop at {}", goal + 1, tokens.size()));
      return;
    }
    if (!AdGoalEvent(goal)) return;
    // Saved after each send, not once after the loop, so when a later goal fails the earlier ones
    // are not sent again.
    AddAppTrackingAdGoalIndex();
  }
}

// The index is the enum value, counted from 0, so index 0 finds AD_Goal_1; the log adds 1 to show
// that same number. A return from TrackEvent counts as sent, and the caller moves its index on
// only then.
bool OV_AppTrackingAnalyticUtility::AdGoalEvent(int goalIndex) {
  const auto& tokens = appTrackingAdGoalEventMap();
  const auto it = tokens.find(static_cast<AppTrackingAdGoalEventType>(goalIndex));
  if (it == tokens.end()) return false;
  try {
    Orvelle::AppTrackingManager.TrackEvent(AppTrackingEvent(it->second), false);
    return true;
  } catch (...) {
    engine::Debug::LogError(CaughtExceptionText(fmt::format("Ad goal {} not sent: ", goalIndex + 1),
                                                "OV_AppTrackingAnalyticUtility.AdGoalEvent"));
    return false;
  }
}

}  // namespace Zembrio::Orvelle
