#pragma once
// JSON that comes from outside the game (remote values, settings files, replies):
// parsed with a nesting limit, so no input can take the stack of the parser's
// callers (dump, comparisons, destruction) however deep it nests.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::sdk {

inline constexpr int OutsideJsonMaxDepth = 32;

// The parsed document, or none with `why` saying what was wrong with it
// (not JSON, or nested deeper than OutsideJsonMaxDepth).
std::optional<nlohmann::json> ParseOutsideJson(std::string_view text, std::string& why);

}  // namespace engine::sdk
