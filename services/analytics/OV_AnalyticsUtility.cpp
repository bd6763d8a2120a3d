/*
 * Sends analytics events through the facade's analytics manager. The event methods differ only in
 * what they attach and where they send: each wraps its work in a lambda and runs it through one
 * guard, which turns an exception into a log line carrying the method and event name. When
 * progress is asked for, it is read from the provider at the moment of sending, either as the
 * whole parameter set or merged into the caller's. User properties go straight to the manager.
 */
#include "services/analytics/OV_AnalyticsUtility.h"

#include <fmt/format.h>

#include "services/Orvelle.h"
#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/utilities/DictionaryUtilities.h"
#include "services/utilities/OrvelleLogger.h"
#include "services/utilities/Utilities.h"

namespace Zembrio::Orvelle {

namespace {

constexpr std::string_view ExceptionPrefix = "Exception in OV_AnalyticsUtility.SendEvent -> ";

// Runs the callable at once, before returning, so the lambdas below can capture their arguments by
// reference. The log text is built only after a throw; a failed send of "start" is logged as
// "OV_AnalyticsUtility.SendEvent(start)" after the prefix.
template <typename F>
void Guarded(std::string_view where, const std::string& eventName, F&& send) {
  try {
    send();
  } catch (...) {
    OrvelleLogger::LogError(CaughtExceptionText(ExceptionPrefix, fmt::format("{}({})", where, eventName)));
  }
}

// SKIP lets the caller's value win: with "LevelIndex" 7 already present and a current level of 3,
// the event keeps 7.
void AddProgress(AnalyticsParameters& parameters) {
  DictionaryUtilities::AddRange(parameters,
                                AnalyticBindings::InGameAnalyticsProvider::GetGameProgressTracingParameters(),
                                DictionaryUtilities::ConflictMode::SKIP);
}

}  // namespace

void OV_AnalyticsUtility::SendEvent(const std::string& eventName, bool withGameProgressTracing) {
  Guarded("OV_AnalyticsUtility.SendEvent", eventName, [&] {
    if (withGameProgressTracing) {
      // Gathered inside the guard, so a failure while reading the level is logged too, and the
      // event is then not sent.
      auto parameters = AnalyticBindings::InGameAnalyticsProvider::GetGameProgressTracingParameters();
      Orvelle::AnalyticManager.SendEvent(eventName, parameters);
    } else {
      Orvelle::AnalyticManager.SendEvent(eventName, AllAnalyticPlatforms);
    }
  });
}

void OV_AnalyticsUtility::SendEvent(const std::string& eventName, bool withGameProgressTracing,
                                    std::span<const AnalyticPlatform> toPlatforms) {
  Guarded("OV_AnalyticsUtility.SendEvent", eventName, [&] {
    if (withGameProgressTracing) {
      auto parameters = AnalyticBindings::InGameAnalyticsProvider::GetGameProgressTracingParameters();
      Orvelle::AnalyticManager.SendEvent(eventName, parameters, toPlatforms);
    } else {
      Orvelle::AnalyticManager.SendEvent(eventName, toPlatforms);
    }
  });
}

void OV_AnalyticsUtility::SendEventWithValue(const std::string& eventName, float value) {
  Guarded("OV_AnalyticsUtility.SendEventWithValue", eventName,
          [&] { Orvelle::AnalyticManager.SendEvent(eventName, value, AllAnalyticPlatforms); });
}

void OV_AnalyticsUtility::SendEventWithParameters(const std::string& eventName, AnalyticsParameters parameters,
                                                  bool withGameProgressTracing) {
  Guarded("OV_AnalyticsUtility.SendEventWithParameters", eventName, [&] {
    // Must come before the send, which takes the dictionary as it stands. The merge changes this
    // method's own by-value copy.
    if (withGameProgressTracing) AddProgress(parameters);
    Orvelle::AnalyticManager.SendEvent(eventName, parameters);
  });
}

void OV_AnalyticsUtility::SendEventWithParameters(const std::string& eventName, AnalyticsParameters parameters,
                                                  bool withGameProgressTracing,
                                                  std::span<const AnalyticPlatform> platforms) {
  Guarded("OV_AnalyticsUtility.SendEventWithParameters", eventName, [&] {
    if (withGameProgressTracing) AddProgress(parameters);
    Orvelle::AnalyticManager.SendEvent(eventName, parameters, platforms);
  });
}

void OV_AnalyticsUtility::SetUserProperties(const std::map<std::string, std::string>& properties) {
  Orvelle::AnalyticManager.SetUserProperties(properties);
}

void OV_AnalyticsUtility::SetUserProperty(const std::string& property, const std::string& value) {
  Orvelle::AnalyticManager.SetUserProperty(property, value);
}

}  // namespace Zembrio::Orvelle
