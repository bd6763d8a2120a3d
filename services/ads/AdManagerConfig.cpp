/*
 * Turns configuration text into an AdManagerConfig, all or nothing. The text is parsed, the SDK
 * key is read, then one helper fills the four unit lists of a local config, which is handed out
 * only when each step has succeeded. The first fault ends the work with an empty result, so a
 * caller never sees a partly filled configuration.
 */
#include "services/ads/AdManagerConfig.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/sdk/OutsideJson.h"

namespace Zembrio::Orvelle {

namespace {

bool ReadUnits(const nlohmann::json& object, const char* key, std::vector<AdManagerConfig::AdInfo>& units,
               std::string_view origin) {
  auto it = object.find(key);
  // An absent key succeeds and leaves the list empty; a key present with null is not an array and
  // fails.
  if (it == object.end()) return true;
  if (!it->is_array()) {
    engine::Debug::LogErrorFormat("Ad configuration {}: \"{}\" is not a list of units", origin, key);
    return false;
  }
  for (const auto& unit : *it) {
    const auto name = unit.is_object() ? unit.find("name") : unit.end();
    const auto id = unit.is_object() ? unit.find("id") : unit.end();
    // The object test comes first, and `id` is compared with the end before it is read. {"id":
    // "a"} gives a unit with an empty name, while {"name": "x"} refuses the whole configuration.
    if (!unit.is_object() || id == unit.end() || !id->is_string() || (name != unit.end() && !name->is_string())) {
      engine::Debug::LogErrorFormat("Ad configuration {}: a unit of \"{}\" has no text \"id\"", origin, key);
      return false;
    }
    units.push_back({name == unit.end() ? std::string() : name->get<std::string>(), id->get<std::string>()});
  }
  return true;
}

}  // namespace

std::optional<AdManagerConfig> AdManagerConfig::FromJson(std::string_view json, std::string_view origin) {
  std::string why;
  const std::optional<nlohmann::json> document = engine::sdk::ParseOutsideJson(json, why);
  if (!document || !document->is_object()) {
    engine::Debug::LogErrorFormat("Ad configuration {} is not a JSON object; there are no ad units", origin);
    return std::nullopt;
  }
  const nlohmann::json& parsed = *document;
  AdManagerConfig config;
  if (auto key = parsed.find("SDKKey"); key != parsed.end()) {
    if (!key->is_string()) {
      engine::Debug::LogErrorFormat("Ad configuration {}: \"SDKKey\" is not text", origin);
      return std::nullopt;
    }
    config.SDKKey = key->get<std::string>();
  }
  if (!ReadUnits(parsed, "InterstitialAdUnits", config.InterstitialAdUnits, origin) ||
      !ReadUnits(parsed, "RewardedAdUnits", config.RewardedAdUnits, origin) ||
      !ReadUnits(parsed, "RichMediaAdUnits", config.RichMediaAdUnits, origin) ||
      !ReadUnits(parsed, "BannerAdUnits", config.BannerAdUnits, origin))
    return std::nullopt;
  return config;
}

}  // namespace Zembrio::Orvelle
