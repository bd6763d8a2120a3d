#include "services/Orvelle.h"

#include "platform/engine/StaticReset.h"

namespace Zembrio::Orvelle {

std::unique_ptr<IAdManager> Orvelle::AdManager;
AnalyticManager Orvelle::AnalyticManager;
AppTrackingManager Orvelle::AppTrackingManager;
RatingSystem Orvelle::RatingSystem;
AdManagerConfig Orvelle::AdManagerConfig;

namespace {
[[maybe_unused]] const int resetRegistered = engine::StaticReset::Register([] { Orvelle::ResetStatics(); });
}

void Orvelle::ResetStatics() {
  AdManager.reset();
  AnalyticManager = {};
  AppTrackingManager = {};
  RatingSystem = {};
  AdManagerConfig = {};
}

}  // namespace Zembrio::Orvelle
