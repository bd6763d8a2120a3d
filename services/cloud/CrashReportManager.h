#pragma once
// The services' wrapper of the cloud platform's crash reporting: each call goes
// to the current world's crash reporter. Nothing calls them but Initialize yet.
#include <string>
#include <string_view>

#include "services/cloud/ICrashReportManager.h"

namespace Zembrio::Orvelle {

class CrashReportManager final : public ICrashReportManager {
 public:
  bool IsCrashReportCollectionEnabled() const override;
  void SetCrashReportCollectionEnabled(bool enabled) override;
  // The reporter starts with the platform; nothing to do here.
  void Initialize() override {}
  void Log(std::string_view message) override;
  void LogException(const std::exception& exception) override;
  void SetCustomKey(std::string_view key, std::string_view value) override;
  void SetUserId(std::string_view identifier) override;

 private:
  // The platform's console echo; silent in this build.
  void ConsoleLog(const std::string& /*text*/) {}

  bool initCalled = false;
};

}  // namespace Zembrio::Orvelle
