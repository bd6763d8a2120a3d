#pragma once
// Preferences in a SQLite file, one transaction per save, so a crash keeps the last save whole;
// a damaged or foreign file is moved aside to "<path>.corrupt-<n>" and the store starts empty.
// A file that can be read but not written (a read-only directory) is read and never saved to;
// a file holding values the game could not read is copied to "<path>.kept-<n>" before the next save,
// once for each distinct set of such values. A save writes only the keys that changed.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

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
  void KeepAsideBeforeNextStore(std::string_view key, std::string_view why) override;

  const std::filesystem::path& Path() const { return _path; }
  // The file was opened read-only at load: nothing is ever saved to it.
  bool ReadOnly() const { return _readOnly; }

 private:
  enum class OpenResult { Ok, Failed, Corrupt };

  bool EnsureOpen();
  OpenResult TryOpen(std::string& why);
  bool OpenReadOnly(std::string& why);
  bool PrivateCopy(const std::filesystem::path& log);
  bool MoveAside(const std::string& why);
  bool CopyAside();
  std::filesystem::path KeptCopyOfTheSameValues(const std::vector<std::filesystem::path>& kept);
  std::filesystem::path FreeSideName(std::string_view suffix) const;
  int ReadAll(PrefMap& out);
  int WriteChanges(const PrefMap& values, std::string& why);
  void Close();

  std::filesystem::path _path;
  std::filesystem::path _scratch;  // a private copy of the file and its log, read where they cannot be
  sqlite3* _db = nullptr;
  int _openError = 0;        // the SQLite result that made the last open fail
  bool _unreadable = false;  // the load failed on a file that may hold progress
  bool _readOnly = false;
  bool _storeFailing = false;  // a failed save was logged; the next ones only when the reason changes
  std::string _lastStoreError;
  std::string _keepAsideReason;                       // not empty: copy the file before the next save
  std::set<std::string, std::less<>> _keepAsideKeys;  // the keys whose values made it
  std::set<std::string, std::less<>> _dropped;        // rows read as nothing: deleted by the next save
  PrefMap _stored;                                    // what the file holds, as last read or written
  bool _storedKnown = false;                          // false: the next save rewrites the whole table
};

}  // namespace engine
