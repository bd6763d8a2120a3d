/*
 * Answers dependency checks from a script and names the enum values. A check captures the scripted
 * answer and is scheduled on the world's real-time clock; InputPhase later delivers those whose
 * time has come.
 */
#include "platform/sdk/cloud/CloudPlatform.h"

#include <utility>

#include "platform/engine/World.h"

namespace engine::sdk {

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "Unknown";
}

std::string_view CloudLogLevelName(CloudLogLevel level) {
  switch (level) {
    case CloudLogLevel::Verbose:
      return "Verbose";
    case CloudLogLevel::Debug:
      return "Debug";
    case CloudLogLevel::Info:
      return "Info";
    case CloudLogLevel::Warning:
      return "Warning";
    case CloudLogLevel::Error:
      return "Error";
    case CloudLogLevel::Assert:
      return "Assert";
  }
  return "Unknown";
}

CloudPlatform::CloudPlatform(World& world) : _world(world) {}

CloudPlatform& CloudPlatform::Current() { return World::Current().Get<CloudPlatform>(); }

double CloudPlatform::Now() const { return _world.Time().realtimeSinceStartup; }

void CloudPlatform::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  ++_checks;
  // A silent check is still counted, but its callback is dropped here, so scripting an answer
  // later does not revive it.
  if (!_answer.answers) return;
  // Copied now, so a later SetDependencyAnswer affects new checks only and not those already
  // pending.
  const DependencyStatus status = _answer.status;
  // Negative delays and NaN both fail the comparison and become 0.
  const double delay = _answer.delaySeconds > 0 ? _answer.delaySeconds : 0;
  _pending.Schedule(Now() + delay, [status, done = std::move(done)] {
    if (done) done(status);
  });
}

void CloudPlatform::InputPhase() { _pending.DeliverDue(Now()); }

}  // namespace engine::sdk
