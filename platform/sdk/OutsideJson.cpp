#include "platform/sdk/OutsideJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace engine::sdk {

namespace {

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

bool Overflows(std::string_view token) {
  double value = 0;
  const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (ec != std::errc::result_out_of_range) return false;
  // Out of range is also a value too small, which reads as zero: only the too large one is refused.
  const std::string copy(token);
  return std::isinf(std::strtod(copy.c_str(), nullptr));
}

// The text with each number outside the range of a double replaced by null;
// the parser would refuse the whole document for one.
std::string NullForHugeNumbers(std::string_view text) {
  std::string out;
  std::size_t copied = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
      continue;
    }
    if (c != '-' && (c < '0' || c > '9')) continue;
    std::size_t end = i;
    while (end < text.size() && IsNumberChar(text[end])) ++end;
    if (Overflows(text.substr(i, end - i))) {
      out.append(text.substr(copied, i - copied));
      out += "null";
      copied = end;
    }
    i = end - 1;
  }
  if (copied == 0) return std::string(text);
  out.append(text.substr(copied));
  return out;
}

}  // namespace

std::optional<nlohmann::json> ParseOutsideJson(std::string_view text, std::string& why) {
  if (text.size() > OutsideJsonMaxBytes) {
    why = fmt::format("it is longer than {} bytes", OutsideJsonMaxBytes);
    return std::nullopt;
  }
  bool tooDeep = false;
  // Anything below the limit is discarded while parsing, so the deep part is never built.
  const nlohmann::json::parser_callback_t limit = [&tooDeep](int depth, nlohmann::json::parse_event_t event,
                                                             nlohmann::json& /*parsed*/) {
    if (depth < OutsideJsonMaxDepth) return true;
    if (event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start) {
      tooDeep = true;
      return false;
    }
    return true;
  };
  nlohmann::json parsed = nlohmann::json::parse(NullForHugeNumbers(text), limit, /*allow_exceptions=*/false);
  if (tooDeep) {
    why = fmt::format("it nests deeper than {} levels", OutsideJsonMaxDepth);
    return std::nullopt;
  }
  if (parsed.is_discarded()) {
    why = "it is not valid JSON";
    return std::nullopt;
  }
  return parsed;
}

std::optional<nlohmann::json> ReadOutsideJson(const std::filesystem::path& path, std::string& why, Links links) {
  const std::optional<std::string> text = ReadOwnFile(path, OutsideJsonMaxBytes, why, links);
  if (!text) {
    why = "it cannot be read: " + why;
    return std::nullopt;
  }
  return ParseOutsideJson(*text, why);
}

}  // namespace engine::sdk
