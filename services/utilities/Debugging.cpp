#include "services/utilities/Debugging.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/StaticReset.h"
#include "services/cloud/CloudAppManager.h"

namespace Zembrio::Orvelle {

bool Debugging::_creativeDebuggerStatus = false;
int Debugging::_mediationDebuggerShows = 0;

namespace {
[[maybe_unused]] const int resetRegistered = engine::StaticReset::Register([] { Debugging::ResetStatics(); });
}

void Debugging::ResetStatics() {
  _creativeDebuggerStatus = false;
  _mediationDebuggerShows = 0;
}

void Debugging::ShowMediationDebugger() { ++_mediationDebuggerShows; }

void Debugging::ToggleCreativeDebugger() { _creativeDebuggerStatus = !_creativeDebuggerStatus; }

void Debugging::SetCloudLogLevel(int logLevel) {
  const int clamped = std::clamp(logLevel, static_cast<int>(engine::sdk::CloudLogLevel::Verbose),
                                 static_cast<int>(engine::sdk::CloudLogLevel::Assert));
  CloudAppManager::SetLogLevel(static_cast<engine::sdk::CloudLogLevel>(clamped));
}

void Debugging::FakeCrash() {
  throw std::runtime_error("[IGNORE] FakeCrashReportingException: a test of crash reporting");
}

}  // namespace Zembrio::Orvelle
