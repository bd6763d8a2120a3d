#pragma once
// The player's service-side values reported as analytics user properties: ad
// counts and estimated lifetime value per format, undisclosed-revenue counts,
// the attribution tracker, the configuration in force, the build and device
// fields. Every setter pushes the property at once to the cloud destination
// (its SetUserProperty; a recording destination lists them in UserProperties());
// counters and lifetime values are also written through to the preference
// store and read back from it at first use in a process.
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Statics.h"

namespace Zembrio::Orvelle {

class UserProperties {
  struct StaticState {
    engine::Event<double> UserLTVChanged;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // The new total estimated lifetime value, after every lifetime-value setter.
  static inline engine::Event<double>& UserLTVChanged = statics->UserLTVChanged;

  // Property names, which are also the preference keys.
  static constexpr const char* PUSH_NOTIFICATION_PERMISSION = "OV_PNPermission";
  static constexpr const char* SHOWED_INT_COUNT = "OV_count_INT";
  static constexpr const char* SHOWED_RV_COUNT = "OV_count_RV";
  static constexpr const char* SHOWED_BANNER_COUNT = "OV_count_Banner";
  static constexpr const char* ESTLTV_INT = "OV_estLTV_INT";
  static constexpr const char* ESTLTV_RV = "OV_estLTV_RV";
  static constexpr const char* ESTLTV_BANNER = "OV_estLTV_Banner";
  static constexpr const char* CONFIG_NOT_CHANGED = "OV_ConfigNotChanged";
  static constexpr const char* UNDISCLOSED_INT_COUNT = "OV_undisclosed_INT";
  static constexpr const char* UNDISCLOSED_RV_COUNT = "OV_undisclosed_RV";
  static constexpr const char* UNDISCLOSED_BANNER_COUNT = "OV_undisclosed_Banner";

  // --- the text forms, as pushed ---
  // "Not-Set" (0), "Denied" (1), "Allowed" (anything else).
  static std::string OV_PNPermission();
  static std::string OV_Tracker();
  static std::string OV_TrackerName();
  static std::string OV_ConfigApplied();
  static std::string OV_ConfigInCache();
  static std::string OV_UID();
  static std::string OV_ConfigNotChanged();  // "True" / "False"
  static std::string OV_count_INT();
  static std::string OV_count_RV();
  static std::string OV_count_Banner();
  static std::string OV_CGI();
  static std::string OV_ConversionValue();
  // Six decimals: "0.012500".
  static std::string OV_estLTV_INT();
  static std::string OV_estLTV_RV();
  static std::string OV_estLTV_Banner();
  static std::string OV_estLTV_ALL();
  static std::string OV_undisclosed_INT();
  static std::string OV_undisclosed_RV();
  static std::string OV_undisclosed_Banner();
  static std::string OV_undisclosed_ALL();
  static double OV_estLTV_ALL_DOUBLE();
  static int OV_BuildNumber();

  // --- setters: store and push ---
  static void SetOV_Tracker(const std::string& tracker);
  static void SetOV_TrackerName(const std::string& trackerName);
  static void SetOV_UID(const std::string& uID);
  static void SetOV_ConfigInCache(const std::string& configInCache);
  // Not written to the preference store.
  static void SetOV_PNPermission(int permission);
  static void SetOV_CGI(int cgi);
  static void SetOV_ConversionValue(int conversionValue);
  // Pushed with at least four digits: 7 -> "0007", -1 -> "-0001".
  static void SetOV_BuildNumber(int buildNumber);
  // "OV_ConfigNotChanged" turns false for good the first time, in one process,
  // the applied configuration changes from one non-empty identifier to another.
  static void SetOV_ConfigApplied(const std::string& configApplied);

  // Also written through; the undisclosed setters push "OV_undisclosed_ALL" too.
  static void SetOV_count_INT(int intCount);
  static void SetOV_count_RV(int rvCount);
  static void SetOV_count_Banner(int bannerCount);
  static void SetOV_undisclosed_INT(int count);
  static void SetOV_undisclosed_RV(int count);
  static void SetOV_undisclosed_Banner(int count);
  // Written as culture-neutral text; push the value and "OV_estLTV_ALL", then
  // raise UserLTVChanged. A value that is not a finite number is refused and
  // logged, so the total stays a number.
  static void SetOV_estLTV_INT(double value);
  static void SetOV_estLTV_RV(double value);
  static void SetOV_estLTV_Banner(double value);

  // Any sign.
  static void Increase_OV_count_INT(int incAmount);
  static void Increase_OV_count_RV(int incAmount);
  static void Increase_OV_count_Banner(int incAmount);
  static void Increase_OV_undisclosed_INT(int incAmount);
  static void Increase_OV_undisclosed_RV(int incAmount);
  static void Increase_OV_undisclosed_Banner(int incAmount);
  // A negative amount (the ad manager's -1 for a missing value) changes
  // nothing; so does one that is not a finite number (logged).
  static void Increase_OV_estLTV_INT(double incAmount);
  static void Increase_OV_estLTV_RV(double incAmount);
  static void Increase_OV_estLTV_Banner(double incAmount);

  // Pushes every text property again under its own name.
  static void ForceSetAllAgain();

  // Back to the state of a new process, as every new World starts.
  static void ResetStatics();
};

}  // namespace Zembrio::Orvelle
