/*
 * Reads the allow-list text, strict about the outer JSON object and lenient about its contents.
 */
#include "debug_console/InGameConsoleConfigObject.h"

#include <nlohmann/json.hpp>
#include "platform/sdk/OutsideJson.h"

namespace com::Quorvane::InGameConsole {

std::optional<InGameConsoleConfigObject> InGameConsoleConfigObject::Deserialize(std::string_view text) {
  std::string why;
  const std::optional<nlohmann::json> document = engine::sdk::ParseOutsideJson(text, why);
  if (!document || !document->is_object()) return std::nullopt;
  const nlohmann::json& json = *document;
  InGameConsoleConfigObject config;
  const auto it = json.find("_hashedIDFAs");
  // {"_hashedIDFAs": ["ab", 5]} gives the one entry "ab"; {"_hashedIDFAs": "ab"} gives none,
  // because a string is not an array.
  if (it != json.end() && it->is_array())
    for (const auto& entry : *it)
      if (entry.is_string()) config._hashedIDFAs.push_back(entry.get<std::string>());
  return config;
}

}  // namespace com::Quorvane::InGameConsole
