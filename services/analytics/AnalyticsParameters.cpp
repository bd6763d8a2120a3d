/*
 * Turns boxed analytics values into plain text or into the SDK's parameter list. Both conversions
 * visit the variant, so the type it holds picks the branch.
 */
#include "services/analytics/AnalyticsParameters.h"

#include <fmt/format.h>

namespace Zembrio::Orvelle {

std::string ToText(const AnalyticsValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // Bool needs its own branch: the fmt fallback would write "true" in lower case.
        if constexpr (std::is_same_v<T, std::nullptr_t>)
          return {};
        else if constexpr (std::is_same_v<T, bool>)
          return v ? "True" : "False";
        else if constexpr (std::is_same_v<T, std::string>)
          return v;
        else
          return fmt::format("{}", v);
      },
      value);
}

engine::sdk::AnalyticsEventParameters ToEventParameters(const AnalyticsParameters& parameters) {
  engine::sdk::AnalyticsEventParameters converted;
  converted.reserve(parameters.size());
  for (const auto& [key, value] : parameters) {
    // A named copy of the key: clang 14 refuses a lambda that captures a structured binding.
    const std::string& name = key;
    std::visit(
        [&](const auto& v) {
          // The test is made at compile time, so no SDK parameter is ever built from a null type.
          if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::nullptr_t>)
            converted.push_back(engine::sdk::AnalyticsParameter{name, v});
        },
        value);
  }
  return converted;
}

}  // namespace Zembrio::Orvelle
