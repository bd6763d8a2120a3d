#pragma once
// The services layer's log wrapper: every message is prefixed "Orvelle -> " or
// "Orvelle - <label> -> ". Errors always go out; the informational forms exist
// only in builds that define ZB_OV_LOGS and compile to nothing otherwise.
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace Zembrio::Orvelle {

class OrvelleLogger {
 public:
  // Marks the labelled formatting forms apart from the unlabelled ones.
  struct Label {
    std::string_view name;
  };

  static void LogError(std::string_view message);
  static void LogError(std::string_view label, std::string_view message);
  template <typename... A>
  static void LogErrorFormat(fmt::format_string<A...> format, A&&... args) {
    LogError(fmt::format(format, std::forward<A>(args)...));
  }
  template <typename... A>
  static void LogErrorFormat(Label label, fmt::format_string<A...> format, A&&... args) {
    LogError(label.name, fmt::format(format, std::forward<A>(args)...));
  }

#ifdef ZB_OV_LOGS
  static constexpr bool InformationalLogs = true;
  static void Log(std::string_view message);
  static void Log(std::string_view label, std::string_view message);
  template <typename... A>
  static void LogFormat(fmt::format_string<A...> format, A&&... args) {
    Log(fmt::format(format, std::forward<A>(args)...));
  }
  template <typename... A>
  static void LogFormat(Label label, fmt::format_string<A...> format, A&&... args) {
    Log(label.name, fmt::format(format, std::forward<A>(args)...));
  }
#else
  static constexpr bool InformationalLogs = false;
  static void Log(std::string_view) {}
  static void Log(std::string_view, std::string_view) {}
  template <typename... A>
  static void LogFormat(fmt::format_string<A...>, A&&...) {}
  template <typename... A>
  static void LogFormat(Label, fmt::format_string<A...>, A&&...) {}
#endif
};

}  // namespace Zembrio::Orvelle
