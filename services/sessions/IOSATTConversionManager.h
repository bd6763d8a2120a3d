#pragma once
// The install date, recorded once at the first boot, and whether the player is
// still in the first day after it. The platform hooks are empty here.
namespace Zembrio::Orvelle {

class IOSATTConversionManager {
 public:
  static constexpr const char* INSTALL_DATE_KEY = "__OV__INSTALL_DATE_KEY__";
  static constexpr const char* STOP_CHECKING_DATE_KEY = "__OV__STOP__CHECKING__DATE_KEY__";

  // Writes the current UTC date-time once, when no install date is stored.
  static void SkAdNetworkRegisterAppForNetworkAttribution();
  static bool IsInFirstDay();
  static void SkAdNetworkUpdateConversionValue(int /*conversionValue*/) {}
  static void RequestATT() {}
};

}  // namespace Zembrio::Orvelle
