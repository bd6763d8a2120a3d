/*
 * Loads the ad defaults from a JSON resource on the first Instance call and keeps the result in
 * `statics` for later calls. Instance hands the text to Parse; a missing resource and a refused
 * document both end in a plain Data{}. Parse is all or nothing: one field of the wrong type
 * discards the good ones too, while an absent field keeps the value Data starts with.
 */
#include "services/remoteconfig/RCDefaultValues.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/engine/Log.h"
#include "platform/engine/Statics.h"
#include "platform/sdk/OutsideJson.h"

namespace Zembrio::Orvelle {

namespace {
struct StaticState {
  std::unique_ptr<RCDefaultValues> _instance;
};
engine::Statics<StaticState> statics;

// An absent name counts as success and leaves `into` alone. Items are gathered apart and moved
// over at the end, so [10, "x"] fails without leaving the 10 behind.
bool ReadIntList(const nlohmann::json& object, const char* name, std::vector<int>& into) {
  auto it = object.find(name);
  if (it == object.end()) return true;
  if (!it->is_array()) return false;
  std::vector<int> values;
  for (const auto& item : *it) {
    // Only JSON integers pass: 30 is taken, 30.0 and "30" are not.
    if (!item.is_number_integer()) return false;
    values.push_back(item.get<int>());
  }
  into = std::move(values);
  return true;
}
}  // namespace

std::optional<RCDefaultValues::Data> RCDefaultValues::Parse(std::string_view json) {
  std::string why;
  const std::optional<nlohmann::json> document = engine::sdk::ParseOutsideJson(json, why);
  if (!document || !document->is_object()) {
    engine::Debug::LogError(fmt::format("RCDefaultValues: {} is not a JSON object{}", ResourcePath,
                                        document ? std::string() : " (" + why + ")"));
    return std::nullopt;
  }
  const nlohmann::json& parsed = *document;
  Data data;
  bool valid = ReadIntList(parsed, "InterstitalRequestGaps", data.InterstitalRequestGaps) &&
               ReadIntList(parsed, "RewardedRequestGaps", data.RewardedRequestGaps);
  // `valid` is tested before each further field because the block assigns it anew; otherwise a
  // good later field could turn an earlier failure back into success.
  if (auto it = parsed.find("InterstitialShowGap"); valid && it != parsed.end()) {
    valid = it->is_number_integer();
    if (valid) data.InterstitialShowGap = it->get<int>();
  }
  if (auto it = parsed.find("IsLegacyNetworkEnabled"); valid && it != parsed.end()) {
    valid = it->is_boolean();
    if (valid) data.IsLegacyNetworkEnabled = it->get<bool>();
  }
  if (!valid) {
    engine::Debug::LogError(fmt::format("RCDefaultValues: a field of {} has the wrong type", ResourcePath));
    return std::nullopt;
  }
  return data;
}

RCDefaultValues& RCDefaultValues::Instance() {
  if (statics->_instance) return *statics->_instance;
  std::optional<Data> data;
  if (const auto text = engine::Resources::LoadText(ResourcePath)) {
    data = Parse(*text);
    if (!data) engine::Debug::LogWarning("RCDefaultValues: the built-in ad defaults are used instead");
  } else {
    engine::Debug::LogWarning(
        fmt::format("RCDefaultValues: no resource {}; the built-in ad defaults are used", ResourcePath));
  }
  // Stored even when loading failed, so later calls neither read the resource again nor repeat the
  // warning.
  statics->_instance.reset(new RCDefaultValues(data.value_or(Data{})));
  return *statics->_instance;
}

}  // namespace Zembrio::Orvelle
