#pragma once
// The app's ads on this machine: the ad settings and the mediation stand-in's
// simulation read from one local file, then the ad manager installed and
// started. The file holds the AdManagerConfig fields and a "simulation" object.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/sdk/ads/MediationSimulation.h"
#include "services/ads/AdManagerConfig.h"

namespace Zembrio::Orvelle {

class AdManager;

struct LocalAdsSettings {
  AdManagerConfig config;
  engine::sdk::MediationSimulation simulation;

  // One local unit per format; ads fill after 2 s, show for 5 s and are watched to the end.
  static LocalAdsSettings Defaults();
  // The file's settings; a file that cannot be read or parsed logs an error
  // and gives the defaults.
  static LocalAdsSettings FromFile(const std::filesystem::path& path);
  // The same from the file's text; simulation numbers out of range are held
  // at the nearest sensible value, with a warning naming `origin`.
  static LocalAdsSettings FromText(std::string_view text, std::string_view origin);
};

// Sets Orvelle::AdManagerConfig and the stand-in's simulation, installs the ad
// manager as Orvelle::AdManager and starts it. Run after the World is created.
AdManager& StartLocalAds(const LocalAdsSettings& settings);

}  // namespace Zembrio::Orvelle
