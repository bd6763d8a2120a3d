#pragma once
// JSON that comes from outside the game (remote values, settings files, resource
// files, replies): parsed with a size and a nesting limit, so no input can take
// the stack of the parser's callers (dump, comparisons, destruction) however deep
// it nests, nor the memory however long it is.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/OwnFile.h"

namespace engine::sdk {

inline constexpr int OutsideJsonMaxDepth = 32;
inline constexpr std::size_t OutsideJsonMaxBytes = OutsideTextMaxBytes;

// The parsed document, or none with `why` saying what was wrong with it (not
// JSON, longer than OutsideJsonMaxBytes or nested deeper than OutsideJsonMaxDepth).
// A number too large for a double reads as null, so it costs only its own place.
std::optional<nlohmann::json> ParseOutsideJson(std::string_view text, std::string& why);

// The same, read from a regular file of at most OutsideJsonMaxBytes.
std::optional<nlohmann::json> ReadOutsideJson(const std::filesystem::path& path, std::string& why,
                                              Links links = Links::Follow);

}  // namespace engine::sdk
