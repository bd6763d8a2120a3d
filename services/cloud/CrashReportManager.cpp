/*
 * Forwards crash-report calls to the platform's reporter, then passes a text of each log, key and
 * user id to ConsoleLog. The reporter is looked up anew in each call, so no pointer to it is held
 * here.
 */
#include "services/cloud/CrashReportManager.h"

#include <fmt/format.h>

#include "platform/sdk/cloud/CrashReporter.h"

namespace Zembrio::Orvelle {

using engine::sdk::CrashReporter;

bool CrashReportManager::IsCrashReportCollectionEnabled() const {
  // Read from the reporter each time; no copy of the flag is kept that could differ from it.
  return CrashReporter::Current().IsCollectionEnabled();
}

void CrashReportManager::SetCrashReportCollectionEnabled(bool enabled) {
  CrashReporter::Current().SetCollectionEnabled(enabled);
}

void CrashReportManager::Log(std::string_view message) {
  CrashReporter::Current().Log(message);
  ConsoleLog(fmt::format("Log -> {}", message));
}

void CrashReportManager::LogException(const std::exception& exception) {
  // Only the what() text is handed over, so the exception's type does not reach the reporter.
  CrashReporter::Current().LogException(exception.what());
  ConsoleLog(fmt::format("LogException -> {}", exception.what()));
}

void CrashReportManager::SetCustomKey(std::string_view key, std::string_view value) {
  CrashReporter::Current().SetCustomKey(key, value);
  ConsoleLog(fmt::format("SetCustomKey -> key : {} - value : {}", key, value));
}

void CrashReportManager::SetUserId(std::string_view identifier) {
  CrashReporter::Current().SetUserId(identifier);
  ConsoleLog(fmt::format("SetUserId -> {}", identifier));
}

}  // namespace Zembrio::Orvelle
