/*
 * Gives each destination its fixed text; the views point at string literals, so they stay valid
 * for the whole run.
 */
#include "services/analytics/AnalyticPlatform.h"

namespace Zembrio::Orvelle {

std::string_view AnalyticPlatformName(AnalyticPlatform platform) {
  switch (platform) {
    case AnalyticPlatform::Design:
      return "Design";
    case AnalyticPlatform::Cloud:
      return "Cloud";
    case AnalyticPlatform::AppEvents:
      return "AppEvents";
  }
  return {};
}

}  // namespace Zembrio::Orvelle
