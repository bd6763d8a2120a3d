#pragma once
// The engine's log stream: entries with a type, message and stack trace, delivered
// to every subscriber on the thread that logged. Safe to log from any thread.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

std::string_view LogTypeName(LogType type);

struct LogEntry {
  LogType type = LogType::Log;
  std::string message;
  std::string stackTrace;
};

class LogStream {
 public:
  using Sink = std::function<void(const LogEntry&)>;
  using Token = std::uint64_t;

  Token Subscribe(Sink sink);
  void Unsubscribe(Token token);
  void Write(LogType type, std::string message, std::string stackTrace = {});

  // The stream the Debug functions write to; there is always one.
  static LogStream& Default();

 private:
  mutable std::mutex _mutex;
  std::vector<std::pair<Token, std::shared_ptr<Sink>>> _sinks;
  Token _next = 1;
};

// A sink that prints "level: message" lines to standard error, filtered by level.
class ConsoleLogSink {
 public:
  explicit ConsoleLogSink(LogType maxVerbosity = LogType::Log, LogStream& stream = LogStream::Default());
  ~ConsoleLogSink();
  ConsoleLogSink(const ConsoleLogSink&) = delete;
  ConsoleLogSink& operator=(const ConsoleLogSink&) = delete;

 private:
  LogStream& _stream;
  LogStream::Token _token;
};

// Records every entry; the tests' way of checking log lines.
class LogCapture {
 public:
  explicit LogCapture(LogStream& stream = LogStream::Default());
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  bool Contains(std::string_view text) const;
  bool Contains(LogType type, std::string_view text) const;
  int Count(std::string_view text) const;
  void Clear();

 private:
  LogStream& _stream;
  LogStream::Token _token;
  mutable std::mutex _mutex;
  std::vector<LogEntry> _entries;
};

namespace Debug {
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(std::string_view message, std::string_view stackTrace = {});
// Logs an Assert entry when the condition is false.
void Assert(bool condition, std::string_view message);

template <typename... A>
void LogFormat(fmt::format_string<A...> f, A&&... args) {
  Log(fmt::format(f, std::forward<A>(args)...));
}
template <typename... A>
void LogWarningFormat(fmt::format_string<A...> f, A&&... args) {
  LogWarning(fmt::format(f, std::forward<A>(args)...));
}
template <typename... A>
void LogErrorFormat(fmt::format_string<A...> f, A&&... args) {
  LogError(fmt::format(f, std::forward<A>(args)...));
}
}  // namespace Debug

}  // namespace engine
