#pragma once
// Turns the growing estimated lifetime value into events: one cloud analytics
// event ("OV_conv_est_0f012") for each step of a fixed ladder the total passes,
// and one attribution event for each of two lifetime-value goals. What was
// sent is saved, so the ladder never goes back and each goal goes out once.
#include <array>
#include <optional>
#include <string>

#include "platform/sdk/attribution/AttributionSdk.h"

namespace Zembrio::Orvelle {

class UserLtvAnalytics {
 public:
  // Ladder bounds: steps of 0.001 below the first, 0.002 below the second,
  // 0.005 below the third and 0.01 from there on (dollars).
  static constexpr double _0_001_TILL = 0.05;
  static constexpr double _0_002_TILL = 0.1;
  static constexpr double _0_005_TILL = 0.6;
  static constexpr const char* LASTSENTESTLTV = "LastSentEstLTV";
  static constexpr const char* EVENT_PREFIX = "OV_conv_est_";
  static constexpr std::array<const char*, 2> EARNING_TAGS{"LTV_GOAL_1", "LTV_GOAL_2"};
  // Ladder events one call sends at most; the rest follow at the next calls,
  // so an absurd total cannot hold the frame.
  static constexpr int MaxLadderEventsPerCall = 1000;

  // The goal (at most one per call) and then the ladder events up to `estLTV`.
  // A total that is not a finite number is ignored and logged.
  static void SendEstLTVUpdatedEvents(double estLTV);
  // One ladder event for `value`; it becomes the last value sent.
  static void SendAnalyticEstLTVEventAndUpdateLastSent(double value);

  // The ladder step from `value` on.
  static double IncreaseAmount(double value);
  // Rounded to 3 decimals, then down onto the ladder's grid.
  static double ProcessDouble(double value);

  // Goal 0 at 0.4, goal 1 at 0.6; any other level has 0 and "".
  static double GetLTVGoalThreshold(int level);
  static std::string GetLTVGoalToken(int level);

  // At first use: the saved value (default -0.001), rounded to 3 decimals.
  static double LastSentEstLTV();

  // The impression-level revenue event of the app-events destination; none
  // while its token is empty or blank.
  static std::optional<engine::sdk::AttributionEvent>& ilrdEvent();

  // Back to the state of a new process, as every new World starts.
  static void ResetStatics();
};

}  // namespace Zembrio::Orvelle
