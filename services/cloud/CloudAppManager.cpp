/*
 * Runs the one-time dependency check of the cloud platform and keeps its outcome as a status.
 * Initialize moves the status from None to Initializing and asks for the check;
 * OnDependenciesChecked turns the answer into Initialized or InitializeError and then raises the
 * event. The log-level calls pass straight through to the platform and do not depend on that
 * status.
 */
#include "services/cloud/CloudAppManager.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace Zembrio::Orvelle {

std::string_view CloudInitializeStatusName(CloudInitializeStatus status) {
  switch (status) {
    case CloudInitializeStatus::None:
      return "None";
    case CloudInitializeStatus::Initializing:
      return "Initializing";
    case CloudInitializeStatus::Initialized:
      return "Initialized";
    case CloudInitializeStatus::InitializeError:
      return "InitializeError";
  }
  // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
  // when a new status lacks its case.
  return "Unknown";
}

void CloudAppManager::Initialize() {
  if (statics->initializeStatus != CloudInitializeStatus::None) return;
  // Set before the check is requested, because OnDependenciesChecked drops an answer that finds
  // the status at anything else.
  statics->initializeStatus = CloudInitializeStatus::Initializing;
  engine::sdk::CloudPlatform::Current().CheckAndFixDependenciesAsync(&CloudAppManager::OnDependenciesChecked);
}

void CloudAppManager::OnDependenciesChecked(engine::sdk::DependencyStatus status) {
  // A world torn down mid-check has reset us already; its answer is stale.
  if (statics->initializeStatus != CloudInitializeStatus::Initializing) return;
  if (status == engine::sdk::DependencyStatus::Available) {
    statics->initializeStatus = CloudInitializeStatus::Initialized;
  } else {
    engine::Debug::LogWarning(
        fmt::format("CloudAppManager: could not resolve all cloud platform dependencies ({}); its services stay off",
                    engine::sdk::DependencyStatusName(status)));
    statics->initializeStatus = CloudInitializeStatus::InitializeError;
  }
  // Raised after the status is stored, so a handler that reads InitializeStatus sees the same
  // outcome it is given.
  OnInitializeFinish.Raise(statics->initializeStatus);
}

engine::sdk::CloudLogLevel CloudAppManager::LogLevel() { return engine::sdk::CloudPlatform::Current().LogLevel(); }

void CloudAppManager::SetLogLevel(engine::sdk::CloudLogLevel level) {
  engine::sdk::CloudPlatform::Current().SetLogLevel(level);
  Log(fmt::format("SetLogLevel -> {}", engine::sdk::CloudLogLevelName(level)));
}

}  // namespace Zembrio::Orvelle
