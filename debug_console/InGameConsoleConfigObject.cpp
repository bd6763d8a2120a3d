#include "debug_console/InGameConsoleConfigObject.h"

#include <nlohmann/json.hpp>

namespace com::Quorvane::InGameConsole {

std::optional<InGameConsoleConfigObject> InGameConsoleConfigObject::Deserialize(std::string_view text) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  InGameConsoleConfigObject config;
  const auto it = json.find("_hashedIDFAs");
  if (it != json.end() && it->is_array())
    for (const auto& entry : *it)
      if (entry.is_string()) config._hashedIDFAs.push_back(entry.get<std::string>());
  return config;
}

}  // namespace com::Quorvane::InGameConsole
