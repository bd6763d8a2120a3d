#pragma once
// The console's configuration: the allow-list resource, and the settings that
// the console's own commands change (group "In Game Console"). The setters
// raise events that the running console listens to; with no console they do nothing.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "debug_console/InGameConsoleConfigObject.h"
#include "platform/engine/Event.h"
#include "platform/engine/Log.h"
#include "platform/engine/Statics.h"

namespace com::Quorvane::InGameConsole {

using LogTypeSet = std::shared_ptr<const std::set<engine::LogType>>;

class InGameConsoleConfig {
  struct StaticState {
    engine::Event<LogTypeSet> LogTypeHandlingIsChanged;
    engine::Event<int> MaxTrackedLogCountIsChanged;
    engine::Event<bool> StopAfterAnyExceptionFlagIsChanged;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static constexpr const char* ResourcePath = "InGameConsole/Config";

  static inline engine::Event<LogTypeSet>& LogTypeHandlingIsChanged = statics->LogTypeHandlingIsChanged;
  static inline engine::Event<int>& MaxTrackedLogCountIsChanged = statics->MaxTrackedLogCountIsChanged;
  static inline engine::Event<bool>& StopAfterAnyExceptionFlagIsChanged = statics->StopAfterAnyExceptionFlagIsChanged;

  // Read afresh on every call. A missing resource is an empty list; text that is
  // not valid JSON is logged and is an empty list too.
  static InGameConsoleConfigObject GetFromResources();
  static std::vector<std::string> AllowedUsers() { return GetFromResources()._hashedIDFAs; }

  // The console's flag (true without a console). Writing raises the event only for a new value.
  static bool StopAfterAnyException();
  static void SetStopAfterAnyException(bool value);
  static void SetTrackingLogTypes(bool trackError, bool trackAssert, bool trackWarning, bool trackLog,
                                  bool trackException = true);
  // Passed on unchanged: the console stores at least 1.
  static void SetMaxTrackedLogCount(int maxTrackedLogCount);
};

}  // namespace com::Quorvane::InGameConsole
