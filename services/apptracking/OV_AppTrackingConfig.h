#pragma once
// The ad-goal settings of the build: the goal tokens, the points a shown ad
// earns and the points each goal needs (one threshold per goal token).
#include <string>
#include <vector>

namespace Zembrio::Orvelle {

struct OV_AppTrackingConfig {
  std::string AdGoal1ID;
  std::string AdGoal2ID;
  std::string AdGoal3ID;
  std::string RemoteConfigToken;
  int InterstitialPoint = 10;
  int RewardedPoint = 25;
  std::vector<int> GoalThresholdArray{250, 400, 600};
};

}  // namespace Zembrio::Orvelle
