/*
 * Splits both texts at the dots into integers and looks for the first differing pair. The two
 * public comparisons share that result and differ in the sign they look for and in how the number
 * of parts settles a tie. A text that does not parse gives no answer instead of a false one.
 */
#include "services/utilities/StringUtilities.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "services/utilities/OrvelleLogger.h"

namespace Zembrio::Orvelle {

namespace {

// "1.2.10" becomes {1, 2, 10}. An empty text, "1..2" and "1.2." fail on their empty part, and a
// number too large for long long fails through ec.
std::optional<std::vector<long long>> Parts(std::string_view version) {
  std::vector<long long> parts;
  for (;;) {
    const auto dot = version.find('.');
    const std::string_view part = version.substr(0, dot);
    long long value = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops at the first non-digit without an error, so "2b" is caught only because end
    // falls short of the part's end.
    if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
    parts.push_back(value);
    if (dot == std::string_view::npos) return parts;
    version.remove_prefix(dot + 1);
  }
}

// -1, 0 or 1 over the common parts; none when either text does not parse.
std::optional<int> CompareCommon(std::string_view a, std::string_view b, std::size_t& lengthA, std::size_t& lengthB) {
  const auto partsA = Parts(a);
  const auto partsB = Parts(b);
  if (!partsA || !partsB) {
    OrvelleLogger::LogErrorFormat(OrvelleLogger::Label{"StringUtilities"},
                                  "cannot compare the versions \"{}\" and \"{}\": a part is not an integer", a, b);
    return std::nullopt;
  }
  lengthA = partsA->size();
  lengthB = partsB->size();
  // Integers decide here, not characters: for "1.10" against "1.9" the second parts give 10 > 9
  // and the result is 1.
  for (std::size_t i = 0; i < std::min(lengthA, lengthB); ++i)
    if ((*partsA)[i] != (*partsB)[i]) return (*partsA)[i] < (*partsB)[i] ? -1 : 1;
  return 0;
}

}  // namespace

std::optional<bool> StringUtilities::IsVersionGreaterThanOrEqual(std::string_view thisVersion,
                                                                 std::string_view fromVersion) {
  std::size_t lengthThis = 0, lengthFrom = 0;
  const auto order = CompareCommon(thisVersion, fromVersion, lengthThis, lengthFrom);
  if (!order) return std::nullopt;
  return *order != 0 ? *order > 0 : lengthThis >= lengthFrom;
}

std::optional<bool> StringUtilities::IsVersionLessThanOrEqual(std::string_view thisVersion,
                                                              std::string_view fromVersion) {
  std::size_t lengthThis = 0, lengthFrom = 0;
  const auto order = CompareCommon(thisVersion, fromVersion, lengthThis, lengthFrom);
  if (!order) return std::nullopt;
  return *order != 0 ? *order < 0 : lengthThis <= lengthFrom;
}

}  // namespace Zembrio::Orvelle
