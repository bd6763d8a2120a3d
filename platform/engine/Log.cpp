/*
 * Fans log entries out to the sinks subscribed to a LogStream, while the Debug functions feed the
 * Default stream. ConsoleLogSink and LogCapture subscribe in their constructors and unsubscribe in
 * their destructors, so the stream they are given must outlive them. Each stream guards its sink
 * list with one mutex, and each capture guards its entries with another.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <memory>

namespace engine {

std::string_view LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error:
      return "error";
    case LogType::Assert:
      return "assert";
    case LogType::Warning:
      return "warning";
    case LogType::Log:
      return "info";
    case LogType::Exception:
      return "exception";
  }
  return "info";
}

LogStream::Token LogStream::Subscribe(Sink sink) {
  std::lock_guard lock(_mutex);
  // Tokens count up from 1 and are not reused, so a stale token cannot remove a later sink.
  const Token token = _next++;
  _sinks.emplace_back(token, std::make_shared<Sink>(std::move(sink)));
  return token;
}

void LogStream::Unsubscribe(Token token) {
  std::lock_guard lock(_mutex);
  std::erase_if(_sinks, [token](const auto& s) { return s.first == token; });
}

void LogStream::Write(LogType type, std::string message, std::string stackTrace) {
  // Sinks run from a copy, outside the lock: std::mutex is not recursive, so a sink that logs or
  // unsubscribes while being called would otherwise deadlock.
  std::vector<std::shared_ptr<Sink>> snapshot;
  {
    std::lock_guard lock(_mutex);
    snapshot.reserve(_sinks.size());
    for (auto& s : _sinks) snapshot.push_back(s.second);
  }
  const LogEntry entry{type, std::move(message), std::move(stackTrace)};
  for (auto& sink : snapshot) (*sink)(entry);
}

LogStream& LogStream::Default() {
  static LogStream stream;
  return stream;
}

namespace {
// Lower is more severe: error and exception always pass, then warning, then info.
int Severity(LogType t) {
  // The enum values cannot be compared directly: Exception is 4 yet ranks with Error.
  switch (t) {
    case LogType::Error:
    case LogType::Exception:
    case LogType::Assert:
      return 0;
    case LogType::Warning:
      return 1;
    case LogType::Log:
      return 2;
  }
  return 2;
}
}  // namespace

ConsoleLogSink::ConsoleLogSink(LogType maxVerbosity, LogStream& stream) : _stream(stream) {
  const int limit = Severity(maxVerbosity);
  _token = _stream.Subscribe([limit](const LogEntry& e) {
    // With Warning as the maximum the limit is 1, so an Assert (0) prints and a Log (2) is
    // dropped.
    if (Severity(e.type) > limit) return;
    std::string line = fmt::format("[{}] {}\n", LogTypeName(e.type), e.message);
    std::fwrite(line.data(), 1, line.size(), stderr);
  });
}

ConsoleLogSink::~ConsoleLogSink() { _stream.Unsubscribe(_token); }

LogCapture::LogCapture(LogStream& stream) : _stream(stream) {
  _token = _stream.Subscribe([this](const LogEntry& e) {
    std::lock_guard lock(_mutex);
    _entries.push_back(e);
  });
}

LogCapture::~LogCapture() { _stream.Unsubscribe(_token); }

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(_mutex);
  return _entries;
}

// Takes no lock itself, since Count locks the same non-recursive mutex.
bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogType type, std::string_view text) const {
  std::lock_guard lock(_mutex);
  for (auto& e : _entries)
    if (e.type == type && e.message.find(text) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(_mutex);
  int n = 0;
  // Counts matching entries, not occurrences: a message "aa" searched for "a" adds one.
  for (auto& e : _entries)
    if (e.message.find(text) != std::string::npos) ++n;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(_mutex);
  _entries.clear();
}

namespace Debug {
void Log(std::string_view m) { LogStream::Default().Write(LogType::Log, std::string(m)); }
void LogWarning(std::string_view m) { LogStream::Default().Write(LogType::Warning, std::string(m)); }
void LogError(std::string_view m) { LogStream::Default().Write(LogType::Error, std::string(m)); }
void LogException(std::string_view m, std::string_view trace) {
  LogStream::Default().Write(LogType::Exception, std::string(m), std::string(trace));
}
void Assert(bool condition, std::string_view m) {
  // A false condition only logs; control still returns to the caller.
  if (!condition) LogStream::Default().Write(LogType::Assert, std::string(m));
}
}  // namespace Debug

}  // namespace engine
