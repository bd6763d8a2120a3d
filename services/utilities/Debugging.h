#pragma once
// The services layer's debugging commands, registered as debug console commands
// (Debugging.cpp) under two groups. The ad SDK stand-in has no debugger
// screens, so those two only keep their state.
#include <string_view>

#include "platform/engine/Statics.h"

namespace Zembrio::Orvelle {

class Debugging {
  struct StaticState {
    bool _creativeDebuggerStatus = false;
    int _mediationDebuggerShows = 0;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static constexpr std::string_view MediationGroup = "MEDIATION DEBUGGING";
  static constexpr std::string_view AnalyticsGroup = "ANALYTICS DEBUGGING";
  static constexpr std::string_view MediationDebuggerLabel = "Show Mediation Debugger";
  static constexpr std::string_view CreativeDebuggerLabel = "Toggle Creative Debugger";
  static constexpr std::string_view CloudLogLevelLabel = "Cloud Log Level";
  static constexpr std::string_view FakeCrashLabel = "Fake Crash";

  // Opens the mediation debugger screen (none on this machine: counted only).
  static void ShowMediationDebugger();
  static int MediationDebuggerShows() { return statics->_mediationDebuggerShows; }
  // Flips the creative debugger on and off.
  static void ToggleCreativeDebugger();
  static bool CreativeDebuggerStatus() { return statics->_creativeDebuggerStatus; }
  // The cloud platform's log level by its number (Verbose 0 .. Assert 5); others are clamped.
  static void SetCloudLogLevel(int logLevel);
  // Throws on purpose, to test crash reporting: the message begins "[IGNORE]".
  [[noreturn]] static void FakeCrash();
};

}  // namespace Zembrio::Orvelle
