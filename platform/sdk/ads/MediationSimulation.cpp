/*
 * Turns JSON text into the settings of simulated ad answers. Each known key goes through one typed
 * reader, which replaces the struct's default only when the value has a fitting JSON type. A bad
 * or missing key therefore affects that key alone, while text that is no JSON object gives no
 * simulation at all.
 */
#include "platform/sdk/ads/MediationSimulation.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/sdk/OutsideJson.h"

namespace engine::sdk {

namespace {

template <typename T>
void Read(const nlohmann::json& object, const char* key, T& field, std::string_view origin) {
  auto it = object.find(key);
  if (it == object.end()) return;
  // The test comes before the conversion because `get` throws on a string where a number is
  // wanted, and would quietly convert -1 or 1.5 for an unsigned field. So "seed": -1 logs an error
  // and leaves 1, while a float or double field takes any JSON number, whole ones included.
  const bool fits = [&] {
    if constexpr (std::is_same_v<T, bool>)
      return it->is_boolean();
    else if constexpr (std::is_same_v<T, std::string>)
      return it->is_string();
    else if constexpr (std::is_same_v<T, std::uint64_t>)
      return it->is_number_unsigned();
    else
      return it->is_number();
  }();
  if (!fits) {
    Debug::LogErrorFormat("Ad simulation {}: \"{}\" has the wrong type; its default stays", origin, key);
    return;
  }
  field = it->get<T>();
}

}  // namespace

std::optional<MediationSimulation> MediationSimulation::FromJson(std::string_view json, std::string_view origin) {
  std::string why;
  const std::optional<nlohmann::json> document = ParseOutsideJson(json, why);
  if (!document || !document->is_object()) {
    Debug::LogErrorFormat("Ad simulation {} is not a JSON object; the default simulation is used", origin);
    return std::nullopt;
  }
  const nlohmann::json& parsed = *document;
  MediationSimulation simulation;
  Read(parsed, "fillRate", simulation.fillRate, origin);
  Read(parsed, "loadSeconds", simulation.loadSeconds, origin);
  Read(parsed, "showSeconds", simulation.showSeconds, origin);
  Read(parsed, "rewardedWatchedToEnd", simulation.rewardedWatchedToEnd, origin);
  Read(parsed, "revenue", simulation.revenue, origin);
  Read(parsed, "precision", simulation.precision, origin);
  Read(parsed, "networkName", simulation.networkName, origin);
  Read(parsed, "bannerRefreshSeconds", simulation.bannerRefreshSeconds, origin);
  Read(parsed, "seed", simulation.seed, origin);
  return simulation;
}

}  // namespace engine::sdk
