#pragma once
// Preferences in a SQLite file, one transaction per save, so a crash keeps the last save whole;
// a damaged or foreign file is moved aside to "<path>.corrupt-<n>" and the store starts empty.
#include <filesystem>
#include <string>

#include "platform/prefs/PrefBackend.h"

struct sqlite3;

namespace engine {

class SqlitePrefBackend final : public PrefBackend {
 public:
  // Opens lazily: nothing touches the file before the first Load or Store.
  explicit SqlitePrefBackend(std::filesystem::path path);
  ~SqlitePrefBackend() override;
  SqlitePrefBackend(const SqlitePrefBackend&) = delete;
  SqlitePrefBackend& operator=(const SqlitePrefBackend&) = delete;

  PrefMap Load() override;
  bool Store(const PrefMap& values) override;

  const std::filesystem::path& Path() const { return _path; }

 private:
  enum class OpenResult { Ok, Failed, Corrupt };

  bool EnsureOpen();
  OpenResult TryOpen(std::string& why);
  bool MoveAside(const std::string& why);
  int ReadAll(PrefMap& out);
  int WriteAll(const PrefMap& values);
  void Close();

  std::filesystem::path _path;
  sqlite3* _db = nullptr;
  bool _unreadable = false;  // the load failed on a file that may hold progress
};

}  // namespace engine
