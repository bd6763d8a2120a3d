#pragma once
// The game's way to send a token-only attribution event with text parameters,
// and the ad goals: every shown ad earns points, and each goal's event goes
// out once per install when the points reach its threshold. Never fails
// towards the caller: an empty token or a failure is logged.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Statics.h"
#include "services/apptracking/OV_AppTrackingConfig.h"

namespace Zembrio::Orvelle {

enum class AppTrackingAdGoalEventType : int { AD_Goal_1 = 0, AD_Goal_2 = 1, AD_Goal_3 = 2 };

class OV_AppTrackingAnalyticUtility {
  struct StaticState {
    OV_AppTrackingConfig AppTrackingConfig;
    std::optional<std::map<AppTrackingAdGoalEventType, std::string>> goalEventMap;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // Saved keys; both ad counts share the first.
  static constexpr const char* AdCountKey = "OV_AD_INT_COUNT";
  static constexpr const char* AdGoalIndexKey = "AppTrackingAdGoalIndex";
  static constexpr const char* AdGoalPointsKey = "AppTrackingAdGoalPoints";

  // The build's ad-goal settings; the defaults until the scene sets them.
  static inline OV_AppTrackingConfig& AppTrackingConfig = statics->AppTrackingConfig;

  static void SendAppTrackingAnalyticEvent(const std::string& eventToken, bool withGameProgressTracing,
                                           const std::vector<std::pair<std::string, std::string>>& parameters = {});

  // A request that found an ad ready: count, points, goal check.
  static void SetInterstitialAdCount();
  static void SetRewardedAdCount();

  // Sends, in order, every goal from the stored index on whose threshold the
  // stored points reach; stops at the first one they do not reach, after the
  // last goal that has a token, and at a send that fails (tried again at the
  // next check).
  static void CheckAndSendAppTrackingAdGoalEvent();
  // False, logged, when the SDK failed.
  static bool AdGoalEvent(int goalIndex);

  static int OV_AD_INT_COUNT();
  static int OV_AD_REW_COUNT();
  static int GetAppTrackingAdGoalIndex();
  static int GetAppTrackingAdGoalPoints();
  static void AddAppTrackingAdGoalIndex();
  static void AddAppTrackingAdGoalPoints(int points);
  static void IntAttEvent() {}

  // Goal type to its token in AppTrackingConfig.
  static const std::map<AppTrackingAdGoalEventType, std::string>& appTrackingAdGoalEventMap();

 private:
  static void AddAdCount();
};

}  // namespace Zembrio::Orvelle
