/*
 * An abstract interface through which callers use crash reporting without depending on the class
 * behind it. Text comes in as string_view, so an implementation that keeps it after the call must
 * copy it.
 */
#pragma once
// What the services need of crash reporting.
#include <exception>
#include <string_view>

namespace Zembrio::Orvelle {

class ICrashReportManager {
 public:
  virtual ~ICrashReportManager() = default;

  virtual bool IsCrashReportCollectionEnabled() const = 0;
  virtual void SetCrashReportCollectionEnabled(bool enabled) = 0;
  virtual void Initialize() = 0;
  virtual void Log(std::string_view message) = 0;
  virtual void LogException(const std::exception& exception) = 0;
  virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
  virtual void SetUserId(std::string_view identifier) = 0;

 protected:
  // Copying is protected so that an object cannot be sliced through a reference to this base.
  ICrashReportManager() = default;
  ICrashReportManager(const ICrashReportManager&) = default;
  ICrashReportManager& operator=(const ICrashReportManager&) = default;
};

}  // namespace Zembrio::Orvelle
