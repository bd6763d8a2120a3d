#pragma once
// Comparison of dotted version texts ("1.2.10") part by part as integers.
#include <optional>
#include <string_view>

namespace Zembrio::Orvelle {

class StringUtilities {
 public:
  // Over the shorter length the first differing part decides; when all are
  // equal, a `thisVersion` at least as long counts as greater or equal (so
  // "1.2" is not >= "1.2.0"). None, with an error logged, when a part is not an integer.
  static std::optional<bool> IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion);
  // Likewise; a `thisVersion` at most as long counts as less or equal.
  static std::optional<bool> IsVersionLessThanOrEqual(std::string_view thisVersion, std::string_view fromVersion);
};

}  // namespace Zembrio::Orvelle
