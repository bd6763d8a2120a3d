#include "platform/sdk/OutsideJson.h"

#include <fmt/format.h>

namespace engine::sdk {

std::optional<nlohmann::json> ParseOutsideJson(std::string_view text, std::string& why) {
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
  nlohmann::json parsed = nlohmann::json::parse(text, limit, /*allow_exceptions=*/false);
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

}  // namespace engine::sdk
