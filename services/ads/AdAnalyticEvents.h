#pragma once
// The stems of the ad manager's analytics event names and the request
// statuses that suffix some of them ("AD_INT_REQ_ERROR").
#include <string>
#include <string_view>

namespace Zembrio::Orvelle {

enum class AdAnalyticEvents : int {
  AD_INT_REQ = 0,
  AD_INT_SHOW = 1,
  AD_INT_TIMEOUT = 2,
  AD_REW_REQ = 3,
  AD_REW_SHOW = 4,
  AD_REW_TIMEOUT = 5,
  AD_BANNER_REQ = 6,
  AD_BANNER_SHOW = 7,
  AD_INT_START = 8,
  AD_REW_START = 9,
  AD_INT_START_FAIL = 10,
  AD_REW_START_FAIL = 11,
  AD_INT_OPP = 12,
  AD_REW_OPP = 13,
  AD_INT_EOPP = 14,
};

enum class AdRequestStatus : int { NONE = 0, REQUESTING = 1, NO_FILL = 2, FILLED = 3, ERROR = 4 };

std::string_view AdAnalyticEventName(AdAnalyticEvents stem);
std::string_view AdRequestStatusName(AdRequestStatus status);

// "AD_INT_REQ_ERROR"; the stem alone for an empty suffix.
std::string AdEventName(AdAnalyticEvents stem, std::string_view suffix = {});
inline std::string AdEventName(AdAnalyticEvents stem, AdRequestStatus status) {
  return AdEventName(stem, AdRequestStatusName(status));
}

}  // namespace Zembrio::Orvelle
