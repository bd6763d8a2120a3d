/*
 * Offers the console's settings as commands and reads its allow-list. The bindings put two methods
 * and one property in the group "In Game Console". The setters store nothing: they hand the new
 * value to an event, and the current stop flag is asked of InGameConsole. Reading runs from the
 * resource text through Deserialize to a config object.
 */
#include "debug_console/InGameConsoleConfig.h"

#include "debug_console/InGameConsole.h"
#include "debug_console/bind/ConsoleBindings.h"
#include "platform/assets/Resources.h"

namespace com::Quorvane::InGameConsole {

IN_GAME_CONSOLE_COMMANDS_UNIT(InGameConsoleConfig);

// A member pointer carries no default arguments, so the true for trackException repeats the
// header's default; change the two together.
IN_GAME_CONSOLE_BIND_METHOD(&InGameConsoleConfig::SetTrackingLogTypes, "Set Tracking Log Types", "In Game Console",
                            Arg("trackError"), Arg("trackAssert"), Arg("trackWarning"), Arg("trackLog"),
                            Arg("trackException", true));
IN_GAME_CONSOLE_BIND_METHOD(&InGameConsoleConfig::SetMaxTrackedLogCount, "Set Buffered Log Count", "In Game Console",
                            Arg("maxTrackedLogCount"));
IN_GAME_CONSOLE_BIND_PROPERTY(&InGameConsoleConfig::StopAfterAnyException,
                              &InGameConsoleConfig::SetStopAfterAnyException, "Stop Tracking After An Exception",
                              "In Game Console");

InGameConsoleConfigObject InGameConsoleConfig::GetFromResources() {
  const auto text = engine::Resources::LoadText(ResourcePath);
  if (!text) return {};
  auto config = InGameConsoleConfigObject::Deserialize(*text);
  // Also reached for valid JSON that is not an object, such as [1]. An object without the key
  // passes quietly with an empty list.
  if (!config) {
    engine::Debug::LogWarningFormat("InGameConsole: the resource {} is not a JSON object; no device is allowed",
                                    ResourcePath);
    return {};
  }
  return *config;
}

bool InGameConsoleConfig::StopAfterAnyException() { return InGameConsole::StopAfterAnyException(); }

void InGameConsoleConfig::SetStopAfterAnyException(bool value) {
  // Without a console the getter answers true, so setting true raises nothing and setting false
  // still raises the event.
  if (value == StopAfterAnyException()) return;
  StopAfterAnyExceptionFlagIsChanged.Raise(value);
}

void InGameConsoleConfig::SetTrackingLogTypes(bool trackError, bool trackAssert, bool trackWarning, bool trackLog,
                                              bool trackException) {
  // Each call builds the complete selection, not a change to the previous one. Listeners get it as
  // a pointer to const. Five false flags give an empty set, and the event is still raised.
  auto types = std::make_shared<std::set<engine::LogType>>();
  if (trackError) types->insert(engine::LogType::Error);
  if (trackAssert) types->insert(engine::LogType::Assert);
  if (trackWarning) types->insert(engine::LogType::Warning);
  if (trackLog) types->insert(engine::LogType::Log);
  if (trackException) types->insert(engine::LogType::Exception);
  LogTypeHandlingIsChanged.Raise(std::move(types));
}

void InGameConsoleConfig::SetMaxTrackedLogCount(int maxTrackedLogCount) {
  MaxTrackedLogCountIsChanged.Raise(maxTrackedLogCount);
}

}  // namespace com::Quorvane::InGameConsole
