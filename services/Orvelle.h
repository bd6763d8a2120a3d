#pragma once
// The services facade: the one instance of each service the game reaches
// through it. Everything here is process-wide and reset with every World.
#include <memory>

#include "services/ads/AdManagerConfig.h"
#include "services/ads/IAdManager.h"
#include "services/analytics/AnalyticManager.h"
#include "services/apptracking/AppTrackingManager.h"
#include "services/rating/RatingSystem.h"

namespace Zembrio::Orvelle {

class Orvelle {
 public:
  // None until the ad manager exists: there are no ads without it.
  static std::unique_ptr<IAdManager> AdManager;
  static ::Zembrio::Orvelle::AnalyticManager AnalyticManager;
  static ::Zembrio::Orvelle::AppTrackingManager AppTrackingManager;
  static ::Zembrio::Orvelle::RatingSystem RatingSystem;
  // No units until the build's ad configuration is set.
  static ::Zembrio::Orvelle::AdManagerConfig AdManagerConfig;

  // Back to the state of a new process; run by every new World.
  static void ResetStatics();
};

}  // namespace Zembrio::Orvelle
