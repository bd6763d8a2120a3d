#include "services/ads/LocalAds.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/sdk/OutsideJson.h"
#include "platform/sdk/ads/MediationSdk.h"
#include "services/Orvelle.h"
#include "services/ads/AdManager.h"

namespace Zembrio::Orvelle {

namespace {

// Longest wait the simulation takes for a load, a show or a banner refresh: an
// hour is already far past anything an ad network does.
constexpr double MaxSimulationSeconds = 3600;
constexpr double MaxRevenue = 1000;  // dollars per impression

// Holds a number of the "simulation" object inside [low, high], saying so when it
// was outside; anything that is not a number is left to the simulation's reader.
void Clamp(nlohmann::json& simulation, const char* key, double low, double high, std::string_view origin) {
  auto it = simulation.find(key);
  if (it == simulation.end() || !it->is_number()) return;
  const double value = it->get<double>();
  const double held = std::clamp(value, low, high);
  if (held == value) return;
  engine::Debug::LogWarningFormat("Ad settings {}: simulation \"{}\" {} is outside [{}, {}]; {} is used", origin, key,
                                  value, low, high, held);
  *it = held;
}

void ClampSimulation(nlohmann::json& simulation, std::string_view origin) {
  Clamp(simulation, "fillRate", 0, 1, origin);
  Clamp(simulation, "loadSeconds", 0, MaxSimulationSeconds, origin);
  Clamp(simulation, "showSeconds", 0, MaxSimulationSeconds, origin);
  Clamp(simulation, "bannerRefreshSeconds", 0, MaxSimulationSeconds, origin);
  // -1 is the network keeping its revenue undisclosed.
  if (auto revenue = simulation.find("revenue"); revenue == simulation.end() || *revenue != -1)
    Clamp(simulation, "revenue", 0, MaxRevenue, origin);
}

}  // namespace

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
  std::string why;
  const std::optional<std::string> text =
      engine::ReadOwnFile(path, engine::sdk::OutsideJsonMaxBytes, why, engine::Links::Follow);
  if (!text) {
    engine::Debug::LogErrorFormat("Ad settings {} cannot be read ({}); the local defaults are used", path.string(),
                                  why);
    return Defaults();
  }
  return FromText(*text, path.string());
}

LocalAdsSettings LocalAdsSettings::FromText(std::string_view text, std::string_view origin) {
  // Checked before anything else reads the text, so no reader below meets a deep document.
  std::string why;
  std::optional<nlohmann::json> parsed = engine::sdk::ParseOutsideJson(text, why);
  if (!parsed) {
    engine::Debug::LogErrorFormat("Ad settings {} are refused: {}; the local defaults are used", origin, why);
    return Defaults();
  }
  auto config = AdManagerConfig::FromJson(text, origin);
  if (!config) return Defaults();

  LocalAdsSettings settings;
  settings.config = std::move(*config);
  if (auto simulation = parsed->find("simulation"); simulation != parsed->end()) {
    if (simulation->is_object()) ClampSimulation(*simulation, origin);
    if (auto read = engine::sdk::MediationSimulation::FromJson(simulation->dump(), std::string(origin) + " simulation"))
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
