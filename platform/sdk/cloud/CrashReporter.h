#pragma once
// Stand-in for the cloud platform's crash-reporting service: log lines, caught
// exceptions, custom keys and the user id are kept as reports while collection
// is on; with a log file set (the app) each is also appended to it, and the
// engine's exception entries are reported as non-fatal ones.
// One per world: world.Get<CrashReporter>() or CrashReporter::Current().
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {
class World;
}

namespace engine::sdk {

struct CrashReport {
  enum class Kind { Log, Exception, CustomKey, UserId };
  Kind kind = Kind::Log;
  std::string text;   // the message, the exception's message, the key, the id
  std::string value;  // a custom key's value
  bool operator==(const CrashReport&) const = default;
};

class CrashReporter {
 public:
  explicit CrashReporter(World& world);
  ~CrashReporter();
  CrashReporter(const CrashReporter&) = delete;
  CrashReporter& operator=(const CrashReporter&) = delete;

  static CrashReporter& Current();

  // On by default; while off nothing is kept or written.
  void SetCollectionEnabled(bool enabled);
  bool IsCollectionEnabled() const;

  void Log(std::string_view message);
  void LogException(std::string_view message);
  void SetCustomKey(std::string_view key, std::string_view value);
  void SetUserId(std::string_view id);

  // The latest reports (see Recorded.h).
  std::vector<CrashReport> Reports() const;

  // Appends one line per report to the file (created with its directories);
  // from then on the engine's exception entries are reported too. A file that
  // cannot be opened is logged once and nothing is written.
  void SetLogFile(const std::filesystem::path& path);

 private:
  struct State;
  // Shared with the engine-log sink, which may run on any thread.
  std::shared_ptr<State> _state;
  LogStream::Token _logToken = 0;
};

}  // namespace engine::sdk
