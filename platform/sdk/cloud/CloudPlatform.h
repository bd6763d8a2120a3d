#pragma once
// Stand-in for the cloud platform's core: the dependency check that decides
// whether its services may start, its log level, and the signed-in user of its
// authentication service (nobody signs in here). The check's answer comes on
// the main thread in a later frame; tests script it (status, delay, silence).
// One per world: world.Get<CloudPlatform>() or CloudPlatform::Current().
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/WorldSystem.h"
#include "platform/sdk/DueAnswers.h"

namespace engine {
class World;
}

namespace engine::sdk {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);

// How the next dependency checks answer.
struct DependencyAnswer {
  DependencyStatus status = DependencyStatus::Available;
  double delaySeconds = 0;  // real time; 0 answers in the next frame
  bool answers = true;      // false: the check never completes
};

enum class CloudLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

std::string_view CloudLogLevelName(CloudLogLevel level);

struct CloudUser {
  std::string userId;
  std::string displayName;
};

class CloudPlatform final : public WorldSystem {
 public:
  explicit CloudPlatform(World& world);
  CloudPlatform(const CloudPlatform&) = delete;
  CloudPlatform& operator=(const CloudPlatform&) = delete;

  static CloudPlatform& Current();

  // ---- dependency check ----
  // done(status) on the main thread, in a later frame (or never, when scripted so).
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  void SetDependencyAnswer(DependencyAnswer answer) { _answer = answer; }
  int DependencyChecks() const { return _checks; }

  // ---- log level ----
  void SetLogLevel(CloudLogLevel level) { _logLevel = level; }
  CloudLogLevel LogLevel() const { return _logLevel; }

  // ---- authentication: nobody signs in on this machine ----
  const std::optional<CloudUser>& CurrentUser() const { return _user; }

  void InputPhase() override;

 private:
  double Now() const;

  World& _world;
  DependencyAnswer _answer;
  int _checks = 0;
  CloudLogLevel _logLevel = CloudLogLevel::Info;
  std::optional<CloudUser> _user;
  DueAnswers _pending;
};

}  // namespace engine::sdk
