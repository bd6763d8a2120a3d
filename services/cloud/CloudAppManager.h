#pragma once
// Starts the cloud platform once: asks it to check and repair its dependencies
// and publishes the outcome as a status. The remote-configuration client and
// the platform's analytics destination wait for Initialized; after
// InitializeError nothing retries and they keep waiting.
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/Statics.h"
#include "platform/sdk/cloud/CloudPlatform.h"

namespace Zembrio::Orvelle {

enum class CloudInitializeStatus { None = 0, Initializing = 1, Initialized = 2, InitializeError = 3 };

std::string_view CloudInitializeStatusName(CloudInitializeStatus status);

class CloudAppManager {
  struct StaticState {
    engine::Event<CloudInitializeStatus> OnInitializeFinish;
    CloudInitializeStatus initializeStatus = CloudInitializeStatus::None;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // Raised once, with Initialized or InitializeError, when the check ends. A
  // plain event: subscribe before the check ends (a second Initialize call is
  // the usual way in).
  static inline engine::Event<CloudInitializeStatus>& OnInitializeFinish = statics->OnInitializeFinish;

  // Nothing unless the status is None; otherwise Initializing until the
  // platform's answer comes on the main thread in a later frame.
  static void Initialize();
  static CloudInitializeStatus InitializeStatus() { return statics->initializeStatus; }

  // The platform's own log level.
  static engine::sdk::CloudLogLevel LogLevel();
  static void SetLogLevel(engine::sdk::CloudLogLevel level);
  // Kept for the platform's own console; writes nothing.
  static void Log(std::string_view /*log*/) {}

  // Back to the state of a new process, as every new World starts.
  static void ResetStatics() { statics.Reset(); }

 private:
  static void OnDependenciesChecked(engine::sdk::DependencyStatus status);
};

}  // namespace Zembrio::Orvelle
