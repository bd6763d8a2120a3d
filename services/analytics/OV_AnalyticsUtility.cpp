#include "services/analytics/OV_AnalyticsUtility.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "services/Orvelle.h"
#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/utilities/Utilities.h"

namespace Zembrio::Orvelle {

namespace {
constexpr std::string_view ExceptionPrefix = "Exception in OV_AnalyticsUtility.SendEvent -> ";
}

void OV_AnalyticsUtility::SendEvent(const std::string& eventName, bool withGameProgressTracing) {
  try {
    if (withGameProgressTracing) {
      auto parameters = AnalyticBindings::InGameAnalyticsProvider::GetGameProgressTracingParameters();
      Orvelle::AnalyticManager.SendEvent(eventName, parameters);
    } else {
      Orvelle::AnalyticManager.SendEvent(eventName, AllAnalyticPlatforms);
    }
  } catch (...) {
    engine::Debug::LogError(
        CaughtExceptionText(ExceptionPrefix, fmt::format("OV_AnalyticsUtility.SendEvent({})", eventName)));
  }
}

void OV_AnalyticsUtility::SendEventWithParameters(const std::string& eventName, AnalyticsParameters parameters,
                                                  bool withGameProgressTracing) {
  try {
    if (withGameProgressTracing) {
      // merge keeps the caller's value where the key exists already.
      auto progress = AnalyticBindings::InGameAnalyticsProvider::GetGameProgressTracingParameters();
      parameters.merge(progress);
    }
    Orvelle::AnalyticManager.SendEvent(eventName, parameters);
  } catch (...) {
    engine::Debug::LogError(CaughtExceptionText(
        ExceptionPrefix, fmt::format("OV_AnalyticsUtility.SendEventWithParameters({})", eventName)));
  }
}

}  // namespace Zembrio::Orvelle
