/*
 * Collects crash reports in memory and, once a log file is set, as text lines too. The public
 * calls and the engine-log sink all end in State::Record, which formats, buffers and stores under
 * one mutex. The state is shared with the sink, so it can outlive the reporter.
 */
#include "platform/sdk/cloud/CrashReporter.h"

#include <chrono>
#include <mutex>
#include <system_error>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "platform/engine/OwnFile.h"
#include "platform/engine/World.h"
#include "platform/sdk/Recorded.h"

namespace engine::sdk {

struct CrashReporter::State {
  std::mutex mutex;
  bool enabled = true;
  std::vector<CrashReport> reports;
  OwnFile file;
  std::string unwritten;  // lines not yet flushed to the file
  std::chrono::steady_clock::time_point flushed{};

  // Takes the mutex itself, so a caller must not already hold it. The collection flag is read
  // under the same lock, so once SetCollectionEnabled(false) returns no further report gets in.
  void Record(CrashReport report) {
    std::lock_guard lock(mutex);
    if (!enabled) return;
    if (file.IsOpen()) {
      unwritten +=
          fmt::format("{:%Y-%m-%dT%H:%M:%S}Z {}\n",
                      std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()), LineText(report));
      // An exception goes to disk at once, other lines at most a second later
      // (and when the file closes): a flush per line cost a write call each.
      const auto now = std::chrono::steady_clock::now();
      if (report.kind == CrashReport::Kind::Exception || now - flushed >= std::chrono::seconds(1)) {
        Flush();
        flushed = now;
      }
    }
    // Must come last, since the move empties the report that the line text and the kind test above
    // read.
    sdk::Record(reports, std::move(report));
  }

  // Called with the mutex held. A line that cannot be written is dropped: the
  // reports stay in memory either way.
  void Flush() {
    if (file.IsOpen() && !unwritten.empty()) file.Write(unwritten);
    unwritten.clear();
  }

  // Needs no lock: it runs when the last shared owner lets go, so no other thread can be in
  // Record.
  ~State() { Flush(); }

  static std::string LineText(const CrashReport& report) {
    switch (report.kind) {
      case CrashReport::Kind::Log:
        return "Log -> " + report.text;
      case CrashReport::Kind::Exception:
        return "LogException -> " + report.text;
      case CrashReport::Kind::CustomKey:
        return fmt::format("SetCustomKey -> key : {} - value : {}", report.text, report.value);
      case CrashReport::Kind::UserId:
        return "SetUserId -> " + report.text;
    }
    return report.text;
  }
};

CrashReporter::CrashReporter(World& /*world*/) : _state(std::make_shared<State>()) {}

CrashReporter::~CrashReporter() {
  // Token 0 means that no log file was ever opened and there is no subscription to end.
  if (_logToken) LogStream::Default().Unsubscribe(_logToken);
}

CrashReporter& CrashReporter::Current() { return World::Current().Get<CrashReporter>(); }

void CrashReporter::SetCollectionEnabled(bool enabled) {
  std::lock_guard lock(_state->mutex);
  _state->enabled = enabled;
}

bool CrashReporter::IsCollectionEnabled() const {
  std::lock_guard lock(_state->mutex);
  return _state->enabled;
}

void CrashReporter::Log(std::string_view message) {
  _state->Record({CrashReport::Kind::Log, std::string(message), {}});
}

void CrashReporter::LogException(std::string_view message) {
  _state->Record({CrashReport::Kind::Exception, std::string(message), {}});
}

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
  _state->Record({CrashReport::Kind::CustomKey, std::string(key), std::string(value)});
}

void CrashReporter::SetUserId(std::string_view id) { _state->Record({CrashReport::Kind::UserId, std::string(id), {}}); }

// Returns a copy made under the lock, because other threads may add reports while the caller
// reads.
std::vector<CrashReport> CrashReporter::Reports() const {
  std::lock_guard lock(_state->mutex);
  return _state->reports;
}

void CrashReporter::SetLogFile(const std::filesystem::path& path) {
  // Not checked: if the directories cannot be made, the open below fails and is reported there.
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  bool opened = false;
  std::string why;
  {
    std::lock_guard lock(_state->mutex);
    // Lines still buffered belong to the previous file and must reach it before it is replaced.
    _state->Flush();
    _state->file = OwnFile::Open(path, OwnFile::Mode::Append, why);
    opened = _state->file.IsOpen();
  }
  // Logs only after the mutex is released, as the sink may take that mutex and std::mutex cannot
  // be locked twice by one thread.
  if (!opened) {
    Debug::LogErrorFormat("Crash reporting cannot open {} ({}); crash reports stay in memory", path.string(), why);
    return;
  }
  // A change of file keeps the existing subscription; a second would record every engine exception
  // twice.
  if (_logToken) return;
  // Captures the state instead of the reporter, so a sink call never depends on the reporter being
  // alive.
  _logToken = LogStream::Default().Subscribe([state = _state](const LogEntry& entry) {
    if (entry.type == LogType::Exception) state->Record({CrashReport::Kind::Exception, entry.message, {}});
  });
}

}  // namespace engine::sdk
