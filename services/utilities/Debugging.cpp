/*
 * Binds static methods to debug console commands, each binding giving the method, its label and
 * its group. The two mediation commands only change shared static state that the class's accessors
 * read back, while the others act outside the class, on the cloud log level or by throwing.
 */
#include "services/utilities/Debugging.h"

#include <algorithm>
#include <stdexcept>

#include "debug_console/bind/ConsoleBindings.h"
#include "services/cloud/CloudAppManager.h"

namespace Zembrio::Orvelle {

IN_GAME_CONSOLE_COMMANDS_UNIT(Debugging);

using com::Quorvane::InGameConsole::Arg;

IN_GAME_CONSOLE_BIND_METHOD(&Debugging::ShowMediationDebugger, Debugging::MediationDebuggerLabel,
                            Debugging::MediationGroup);
void Debugging::ShowMediationDebugger() { ++statics->_mediationDebuggerShows; }

IN_GAME_CONSOLE_BIND_METHOD(&Debugging::ToggleCreativeDebugger, Debugging::CreativeDebuggerLabel,
                            Debugging::MediationGroup);
void Debugging::ToggleCreativeDebugger() { statics->_creativeDebuggerStatus = !statics->_creativeDebuggerStatus; }

IN_GAME_CONSOLE_BIND_METHOD(&Debugging::SetCloudLogLevel, Debugging::CloudLogLevelLabel, Debugging::AnalyticsGroup,
                            Arg("logLevel"));
// Clamped as an int before the cast, so the manager gets a level between Verbose and Assert: 9
// becomes 5 and -3 becomes 0.
void Debugging::SetCloudLogLevel(int logLevel) {
  const int clamped = std::clamp(logLevel, static_cast<int>(engine::sdk::CloudLogLevel::Verbose),
                                 static_cast<int>(engine::sdk::CloudLogLevel::Assert));
  CloudAppManager::SetLogLevel(static_cast<engine::sdk::CloudLogLevel>(clamped));
}

IN_GAME_CONSOLE_BIND_METHOD(&Debugging::FakeCrash, Debugging::FakeCrashLabel, Debugging::AnalyticsGroup);
// The exception is not caught here, so it leaves through whoever invoked the command.
void Debugging::FakeCrash() {
  throw std::runtime_error("[IGNORE] FakeCrashReportingException: a test of crash reporting");
}

}  // namespace Zembrio::Orvelle
