#include "services/ads/LocalAds.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/sdk/ads/MediationSdk.h"
#include "services/Orvelle.h"
#include "services/ads/AdManager.h"

namespace Zembrio::Orvelle {

LocalAdsSettings LocalAdsSettings::Defaults() {
  LocalAdsSettings settings;
  settings.config.SDKKey = "local-sdk-key";
  settings.config.InterstitialAdUnits = {{"Interstitial", "local-interstitial"}};
  settings.config.RewardedAdUnits = {{"Rewarded", "local-rewarded"}};
  settings.config.BannerAdUnits = {{"Banner", "local-banner"}};
  settings.simulation.loadSeconds = 2;
  settings.simulation.showSeconds = 5;
  settings.simulation.bannerRefreshSeconds = 30;
  return settings;
}

LocalAdsSettings LocalAdsSettings::FromFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Debug::LogErrorFormat("Ad settings {} cannot be read; the local defaults are used", path.string());
    return Defaults();
  }
  std::ostringstream text;
  text << in.rdbuf();
  const std::string origin = path.string();
  auto config = AdManagerConfig::FromJson(text.str(), origin);
  if (!config) return Defaults();

  LocalAdsSettings settings;
  settings.config = std::move(*config);
  const nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (auto simulation = parsed.find("simulation"); simulation != parsed.end()) {
    if (auto read = engine::sdk::MediationSimulation::FromJson(simulation->dump(), origin + " simulation"))
      settings.simulation = std::move(*read);
  }
  return settings;
}

AdManager& StartLocalAds(const LocalAdsSettings& settings) {
  Orvelle::AdManagerConfig = settings.config;
  engine::sdk::MediationSdk::Current().SetSimulation(settings.simulation);
  AdManager& manager = AdManager::Install();
  manager.Initialize();
  return manager;
}

}  // namespace Zembrio::Orvelle
