/*
 * Maps the ad event stems and request statuses to text by table lookup, and joins a stem and a
 * suffix with an underscore.
 */
#include "services/ads/AdAnalyticEvents.h"

#include <array>

namespace Zembrio::Orvelle {

std::string_view AdAnalyticEventName(AdAnalyticEvents stem) {
  // The enum value is the index, so the order must match the enum: AD_INT_START is 8 and picks the
  // ninth name.
  static constexpr std::array<std::string_view, 15> Names{
      "AD_INT_REQ",        "AD_INT_SHOW",       "AD_INT_TIMEOUT", "AD_REW_REQ",   "AD_REW_SHOW",
      "AD_REW_TIMEOUT",    "AD_BANNER_REQ",     "AD_BANNER_SHOW", "AD_INT_START", "AD_REW_START",
      "AD_INT_START_FAIL", "AD_REW_START_FAIL", "AD_INT_OPP",     "AD_REW_OPP",   "AD_INT_EOPP"};
  const auto index = static_cast<std::size_t>(stem);
  // A negative value casts to a huge index, so this one check covers both ends.
  return index < Names.size() ? Names[index] : std::string_view{};
}

std::string_view AdRequestStatusName(AdRequestStatus status) {
  static constexpr std::array<std::string_view, 5> Names{"NONE", "REQUESTING", "NO_FILL", "FILLED", "ERROR"};
  const auto index = static_cast<std::size_t>(status);
  return index < Names.size() ? Names[index] : std::string_view{};
}

std::string AdEventName(AdAnalyticEvents stem, std::string_view suffix) {
  std::string name(AdAnalyticEventName(stem));
  if (!suffix.empty()) {
    name += '_';
    name += suffix;
  }
  return name;
}

}  // namespace Zembrio::Orvelle
