#include "platform/prefs/SqlitePrefBackend.h"

#include <sqlite3.h>

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Text.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Only these mean the file itself is bad; anything else (busy, I/O, no space)
// may pass, and moving the file aside for it would throw away good progress.
bool IsCorruption(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql) {
    _rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_stmt, nullptr);
  }
  ~Statement() { sqlite3_finalize(_stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int PrepareResult() const { return _rc; }
  sqlite3_stmt* Get() const { return _stmt; }

 private:
  sqlite3_stmt* _stmt = nullptr;
  int _rc = SQLITE_OK;
};

// What went wrong, read before anything else runs on the connection: finalising
// the failed statement or a rollback resets the message to "not an error".
std::string ErrorText(sqlite3* db, int rc) {
  if (db && sqlite3_errcode(db) != SQLITE_OK) return sqlite3_errmsg(db);
  return sqlite3_errstr(rc);
}

// Runs a statement without parameters, discarding any rows; on failure `why`
// (when given) says what went wrong.
int Exec(sqlite3* db, std::string_view sql, std::string* why = nullptr) {
  Statement s(db, sql);
  int rc = s.PrepareResult();
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(s.Get())) == SQLITE_ROW) {
    }
    if (rc == SQLITE_DONE) return SQLITE_OK;
  }
  if (why) *why = ErrorText(db, rc);
  return rc;
}

// Failures that say the file or its directory cannot be written, not that it is bad or busy.
bool IsNotWritable(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

// The path as a file: URI, for the open flags only a URI can carry.
std::string FileUri(const fs::path& path) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  std::string uri = "file:";
  for (const unsigned char c : (ec ? path : absolute).string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
      uri += static_cast<char>(c);
    else
      uri += fmt::format("%{:02X}", c);
  }
  return uri;
}

std::string ColumnString(sqlite3_stmt* s, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

int BindText(sqlite3_stmt* s, int index, std::string_view text) {
  return sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

SqlitePrefBackend::SqlitePrefBackend(fs::path path) : _path(std::move(path)) {}

SqlitePrefBackend::~SqlitePrefBackend() { Close(); }

void SqlitePrefBackend::Close() {
  sqlite3_close(_db);
  _db = nullptr;
  if (!_scratch.empty()) {
    std::error_code ec;
    fs::remove_all(_scratch, ec);
    _scratch.clear();
  }
}

SqlitePrefBackend::OpenResult SqlitePrefBackend::TryOpen(std::string& why) {
  auto fail = [&](int rc) {
    why = ErrorText(_db, rc);
    _openError = rc;
    return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
  };
  int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_busy_timeout(_db, 2000);

  {
    Statement check(_db, "PRAGMA quick_check");
    if (check.PrepareResult() != SQLITE_OK) return fail(check.PrepareResult());
    rc = sqlite3_step(check.Get());
    if (rc != SQLITE_ROW) return fail(rc);
    if (std::string result = ColumnString(check.Get(), 0); result != "ok") {
      // The report runs over several lines; the log keeps one.
      std::replace(result.begin(), result.end(), '\n', ' ');
      if (result.size() > 200) result.resize(200);
      why = "integrity check: " + result;
      return OpenResult::Corrupt;
    }
  }

  int objects = 0;
  {
    Statement count(_db, "SELECT count(*) FROM sqlite_master");
    if (count.PrepareResult() != SQLITE_OK) return fail(count.PrepareResult());
    if ((rc = sqlite3_step(count.Get())) != SQLITE_ROW) return fail(rc);
    objects = sqlite3_column_int(count.Get(), 0);
  }
  // Some other database, or ours from a layout we do not know: not safe to write
  // into, and checked before anything writes, so what is moved aside is as found.
  if (objects != 0) {
    std::vector<std::pair<std::string, int>> columns;
    Statement info(_db, "PRAGMA table_info(prefs)");
    if (info.PrepareResult() != SQLITE_OK) return fail(info.PrepareResult());
    while ((rc = sqlite3_step(info.Get())) == SQLITE_ROW) {
      columns.emplace_back(ColumnString(info.Get(), 1), sqlite3_column_int(info.Get(), 5));
    }
    if (rc != SQLITE_DONE) return fail(rc);
    const std::vector<std::pair<std::string, int>> expected{{"key", 1}, {"value", 0}};
    if (columns != expected) {
      why = "no prefs(key, value) table";
      return OpenResult::Corrupt;
    }
  }

  // WAL with full sync: a commit is durable once Store returns, and a torn
  // write at the end of the log is ignored on recovery.
  if ((rc = Exec(_db, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(rc);
  if ((rc = Exec(_db, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc);
  rc = Exec(_db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  return rc == SQLITE_OK ? OpenResult::Ok : fail(rc);
}

bool SqlitePrefBackend::OpenReadOnly(std::string& why) {
  // An ordinary read-only open also reads a log left beside the file, when its
  // index can be set up. Where it cannot (a read-only directory), an immutable
  // open would read the file without the log, which may hold the latest saves:
  // the file and its log are read from a private copy instead.
  const auto tryOpen = [this, &why](const std::string& name, int flags) {
    sqlite3_close(_db);
    _db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &_db, flags, nullptr);
    if (rc == SQLITE_OK)
      rc = Exec(_db, "SELECT count(*) FROM prefs", &why);
    else
      why = ErrorText(_db, rc);
    return rc == SQLITE_OK;
  };
  Close();
  if (tryOpen(_path.string(), SQLITE_OPEN_READONLY)) return true;
  std::error_code ec;
  fs::path log = _path;
  log += "-wal";
  if (fs::is_regular_file(log, ec) && fs::file_size(log, ec) > 0) {
    // Opened for writing, as recovering the log into its index writes; nothing saves to the copy.
    if (PrivateCopy(log) && tryOpen((_scratch / _path.filename()).string(), SQLITE_OPEN_READWRITE)) return true;
  } else if (tryOpen(FileUri(_path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)) {
    return true;
  }
  Close();
  return false;
}

bool SqlitePrefBackend::PrivateCopy(const fs::path& log) {
  std::string pattern = (fs::temp_directory_path() / "clinic-prefs-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return false;
  _scratch = pattern;
  std::error_code ec;
  // The copies are this process's own, writable, so the log's index can be set up beside them.
  for (const fs::path& file : {_path, log}) {
    if (!ec) fs::copy_file(file, _scratch / file.filename(), ec);
    if (!ec) fs::permissions(_scratch / file.filename(), fs::perms::owner_read | fs::perms::owner_write, ec);
  }
  if (!ec) return true;
  Debug::LogErrorFormat("PrefStore: the log beside '{}' could not be copied to be read: {}", _path.string(),
                        ec.message());
  return false;
}

namespace {

// The side files "<path><suffix><n>" that exist, the highest n first.
std::vector<std::pair<long long, fs::path>> SideFiles(const fs::path& path, std::string_view suffix) {
  std::vector<std::pair<long long, fs::path>> found;
  const std::string prefix = path.filename().string() + std::string(suffix);
  std::error_code ec;
  const fs::path directory = path.has_parent_path() ? path.parent_path() : fs::path(".");
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string_view digits = std::string_view(name).substr(prefix.size());
    long long n = 0;
    const auto [end_, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error == std::errc() && end_ == digits.data() + digits.size() && n > 0) found.emplace_back(n, it->path());
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  return found;
}

}  // namespace

fs::path SqlitePrefBackend::FreeSideName(std::string_view suffix) const {
  // One past the highest taken, so no number of earlier copies ever runs out of names.
  const auto taken = SideFiles(_path, suffix);
  const long long next = taken.empty() ? 1 : taken.front().first + 1;
  if (next <= 0) return {};
  fs::path candidate = _path;
  candidate += fmt::format("{}{}", suffix, next);
  std::error_code ec;
  return fs::symlink_status(candidate, ec).type() == fs::file_type::not_found ? candidate : fs::path();
}

bool SqlitePrefBackend::MoveAside(const std::string& why) {
  Close();
  std::error_code ec;
  const fs::path target = FreeSideName(".corrupt-");
  if (target.empty()) {
    Debug::LogErrorFormat("PrefStore: '{}' is unreadable ({}) and no free name to move it aside; not saving",
                          _path.string(), why);
    return false;
  }
  fs::rename(_path, target, ec);
  if (ec) {
    Debug::LogErrorFormat("PrefStore: '{}' is unreadable ({}) and could not be moved aside: {}; not saving",
                          _path.string(), why, ec.message());
    return false;
  }
  // A leftover log would be replayed into the fresh file, so it goes with the old one.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    fs::path side = _path;
    side += suffix;
    if (fs::symlink_status(side, ec).type() == fs::file_type::not_found) continue;
    fs::path sideTarget = target;
    sideTarget += suffix;
    fs::rename(side, sideTarget, ec);
    if (ec) {
      Debug::LogErrorFormat("PrefStore: could not move '{}' aside: {}; not saving", side.string(), ec.message());
      return false;
    }
  }
  Debug::LogErrorFormat("PrefStore: '{}' is not a readable preference file ({}); moved it to '{}' and starting empty",
                        _path.string(), why, target.string());
  _stored.clear();
  _dropped.clear();
  _keepAsideKeys.clear();
  _keepAsideReason.clear();
  _storedKnown = true;
  return true;
}

bool SqlitePrefBackend::EnsureOpen() {
  if (_db) return true;
  std::string why;
  OpenResult result = TryOpen(why);
  if (result == OpenResult::Corrupt) {
    if (!MoveAside(why)) return false;
    result = TryOpen(why);
  }
  if (result == OpenResult::Ok) return true;
  Close();
  Debug::LogErrorFormat("PrefStore: cannot open '{}': {}", _path.string(), why);
  return false;
}

int SqlitePrefBackend::ReadAll(PrefMap& out) {
  Statement select(_db, "SELECT key, value FROM prefs");
  if (select.PrepareResult() != SQLITE_OK) return select.PrepareResult();
  sqlite3_stmt* s = select.Get();
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    if (sqlite3_column_type(s, 0) == SQLITE_NULL) {
      Debug::LogWarningFormat("PrefStore: skipping a row without key in '{}'", _path.string());
      continue;
    }
    std::string key = ColumnString(s, 0);
    // Rows we did not write ourselves may hold values no getter can return; such a
    // key reads as its default.
    switch (sqlite3_column_type(s, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(s, 1);
        if (v >= INT_MIN && v <= INT_MAX) {
          out.insert_or_assign(std::move(key), static_cast<int>(v));
          continue;
        }
        break;
      }
      case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(s, 1);
        // A whole number that another program saved as a real, and that a float
        // would round, is kept exactly; the getters read an int as a float too.
        if (v == std::trunc(v) && v >= INT_MIN && v <= INT_MAX && static_cast<double>(static_cast<float>(v)) != v) {
          out.insert_or_assign(std::move(key), static_cast<int>(v));
          continue;
        }
        if (!std::isfinite(v) || std::fabs(v) <= FLT_MAX) {
          out.insert_or_assign(std::move(key), static_cast<float>(v));
          continue;
        }
        break;
      }
      case SQLITE_TEXT:
        out.insert_or_assign(std::move(key), ColumnString(s, 1));
        continue;
      default:
        break;
    }
    Debug::LogWarningFormat("PrefStore: skipping key '{}' in '{}': value out of range or of no known type",
                            LoggedText(key), _path.string());
    KeepAsideBeforeNextStore(key, fmt::format("key '{}' could not be read", LoggedText(key)));
    _dropped.insert(std::move(key));
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

PrefMap SqlitePrefBackend::Load() {
  // A file that could not be read (busy, I/O error) but is not known to be bad may
  // still hold the player's progress: never overwrite it with a fresh start.
  _unreadable = false;
  _readOnly = false;
  if (!EnsureOpen()) {
    std::error_code ec;
    if (!fs::exists(_path, ec)) return {};
    std::string why;
    const bool notWritable = IsNotWritable(_openError);
    // Busy or locked means another writer: nothing read now is safe to save over.
    const int primary = _openError & 0xff;
    if ((!notWritable && primary != SQLITE_FULL && primary != SQLITE_IOERR) || !OpenReadOnly(why)) {
      _unreadable = true;
      return {};
    }
    if (notWritable) {
      _readOnly = true;
      Debug::LogErrorFormat(
          "PrefStore: '{}' cannot be written; the saved progress is read from it, and progress will "
          "not be saved",
          _path.string());
    } else {
      // A full disk or an I/O error at start: play from the save, and let each
      // later save try to open it for writing again.
      PrefMap values;
      const int rc = ReadAll(values);
      Close();
      if (rc != SQLITE_OK) {
        _unreadable = true;
        return {};
      }
      Debug::LogErrorFormat("PrefStore: '{}' cannot be opened for writing now; the saved progress is read from it",
                            _path.string());
      _stored = values;
      _storedKnown = true;
      return values;
    }
  }
  PrefMap values;
  const int rc = ReadAll(values);
  if (rc == SQLITE_OK) {
    _stored = values;
    _storedKnown = true;
    if (_readOnly) Close();  // nothing more is read, and a private copy goes at once
    return values;
  }
  const std::string why = ErrorText(_db, rc);
  if (IsCorruption(rc) && !_readOnly && MoveAside(why)) {
    EnsureOpen();
  } else {
    _unreadable = true;
    Debug::LogErrorFormat("PrefStore: cannot read '{}': {}", _path.string(), why);
  }
  return {};
}

int SqlitePrefBackend::WriteChanges(const PrefMap& values, std::string& why) {
  // Both maps are in key order: one pass finds what went and what is new or changed.
  std::vector<const std::string*> gone;
  std::vector<const PrefMap::value_type*> written;
  if (!_storedKnown) {
    for (const auto& entry : values) written.push_back(&entry);
  } else {
    auto stored = _stored.begin();
    auto now = values.begin();
    while (stored != _stored.end() || now != values.end()) {
      if (now == values.end() || (stored != _stored.end() && stored->first < now->first)) {
        gone.push_back(&stored->first);
        ++stored;
      } else if (stored == _stored.end() || now->first < stored->first) {
        written.push_back(&*now);
        ++now;
      } else {
        if (!(stored->second == now->second)) written.push_back(&*now);
        ++stored;
        ++now;
      }
    }
  }
  // Rows that were read as nothing go too, unless the game has set the key since.
  for (const std::string& key : _dropped)
    if (values.find(key) == values.end()) gone.push_back(&key);
  // Nothing changed: no transaction, no sync.
  if (_storedKnown && gone.empty() && written.empty()) return SQLITE_OK;

  int rc = Exec(_db, "BEGIN IMMEDIATE", &why);
  if (rc != SQLITE_OK) return rc;
  if (!_storedKnown && (rc = Exec(_db, "DELETE FROM prefs", &why)) != SQLITE_OK) return rc;
  Statement remove(_db, "DELETE FROM prefs WHERE key = ?1");
  Statement insert(_db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
  for (const Statement* statement : {&remove, &insert}) {
    if ((rc = statement->PrepareResult()) != SQLITE_OK) {
      why = ErrorText(_db, rc);
      return rc;
    }
  }
  const auto run = [this, &why](sqlite3_stmt* s) {
    const int result = sqlite3_step(s);
    sqlite3_reset(s);
    if (result == SQLITE_DONE) return SQLITE_OK;
    why = ErrorText(_db, result);
    return result;
  };
  for (const std::string* key : gone)
    if ((rc = BindText(remove.Get(), 1, *key)) != SQLITE_OK || (rc = run(remove.Get())) != SQLITE_OK) return rc;
  sqlite3_stmt* s = insert.Get();
  for (const auto* entry : written) {
    rc = BindText(s, 1, entry->first);
    if (rc == SQLITE_OK) {
      rc = std::visit(
          [s](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>)
              return sqlite3_bind_int(s, 2, v);
            else if constexpr (std::is_same_v<T, float>)
              return sqlite3_bind_double(s, 2, v);
            else
              return BindText(s, 2, v);
          },
          entry->second);
    }
    if (rc != SQLITE_OK || (rc = run(s)) != SQLITE_OK) {
      if (why.empty()) why = ErrorText(_db, rc);
      return rc;
    }
  }
  return Exec(_db, "COMMIT", &why);
}

void SqlitePrefBackend::KeepAsideBeforeNextStore(std::string_view key, std::string_view why) {
  if (_keepAsideReason.empty()) _keepAsideReason = why;
  _keepAsideKeys.emplace(key);
}

fs::path SqlitePrefBackend::KeptCopyOfTheSameValues(const std::vector<fs::path>& kept) {
  // The newest copies only: a directory full of foreign copies costs a bounded look.
  constexpr std::size_t Looked = 16;
  for (std::size_t i = 0; i < kept.size() && i < Looked; ++i) {
    const std::string name = kept[i].string();
    Statement attach(_db, "ATTACH ?1 AS kept");
    if (attach.PrepareResult() != SQLITE_OK || BindText(attach.Get(), 1, name) != SQLITE_OK ||
        sqlite3_step(attach.Get()) != SQLITE_DONE)
      continue;
    bool same = true;
    {
      Statement compare(_db,
                        "SELECT (SELECT value FROM main.prefs WHERE key = ?1) IS (SELECT value FROM kept.prefs WHERE "
                        "key = ?1) AND (SELECT typeof(value) FROM main.prefs WHERE key = ?1) IS (SELECT "
                        "typeof(value) FROM kept.prefs WHERE key = ?1)");
      same = compare.PrepareResult() == SQLITE_OK;
      for (auto key = _keepAsideKeys.begin(); same && key != _keepAsideKeys.end(); ++key) {
        sqlite3_reset(compare.Get());
        same = BindText(compare.Get(), 1, *key) == SQLITE_OK && sqlite3_step(compare.Get()) == SQLITE_ROW &&
               sqlite3_column_int(compare.Get(), 0) == 1;
      }
    }
    Exec(_db, "DETACH kept");
    if (same) return kept[i];
  }
  return {};
}

bool SqlitePrefBackend::CopyAside() {
  // A value the game never rewrites is met again at every start: one copy of it is enough.
  std::vector<fs::path> kept;
  for (auto& [n, path] : SideFiles(_path, ".kept-")) kept.push_back(std::move(path));
  if (const fs::path same = KeptCopyOfTheSameValues(kept); !same.empty()) {
    Debug::LogFormat("PrefStore: {}; '{}' already keeps what it holds", _keepAsideReason, same.string());
    _keepAsideReason.clear();
    _keepAsideKeys.clear();
    return true;
  }
  const fs::path target = FreeSideName(".kept-");
  std::string why = "no free name";
  if (!target.empty()) {
    // A copy through SQLite takes the file and its log as one consistent database.
    const std::string name = target.string();  // bound without a copy: outlives the statement's run
    Statement copy(_db, "VACUUM INTO ?1");
    int rc = copy.PrepareResult();
    if (rc == SQLITE_OK) rc = BindText(copy.Get(), 1, name);
    if (rc == SQLITE_OK && (rc = sqlite3_step(copy.Get())) == SQLITE_DONE) {
      Debug::LogWarningFormat("PrefStore: {}; kept a copy of '{}' as '{}' before saving over it", _keepAsideReason,
                              _path.string(), target.string());
      _keepAsideReason.clear();
      _keepAsideKeys.clear();
      return true;
    }
    why = ErrorText(_db, rc);
  }
  Debug::LogErrorFormat("PrefStore: {} and '{}' could not be copied aside ({}); not saving over it", _keepAsideReason,
                        _path.string(), why);
  return false;
}

bool SqlitePrefBackend::Store(const PrefMap& values) {
  // Saves are tried after every frame that changed a value: a failure that goes
  // on is logged when it starts and when its reason changes.
  auto failed = [this](std::string why) {
    if (!_storeFailing || why != _lastStoreError)
      Debug::LogErrorFormat("PrefStore: save to '{}' failed: {}; values kept in memory", _path.string(), why);
    _storeFailing = true;
    _lastStoreError = std::move(why);
    return false;
  };
  if (_readOnly) return failed("the file is opened read-only, progress is not saved");
  if (_unreadable) return failed("it could not be read at start; not overwriting it");
  if (!EnsureOpen()) return failed("it cannot be opened");
  if (!_keepAsideReason.empty() && !CopyAside()) return failed("what it holds could not be kept aside first");
  std::string why;
  const int rc = WriteChanges(values, why);
  if (rc != SQLITE_OK) {
    if (!sqlite3_get_autocommit(_db)) Exec(_db, "ROLLBACK");
    return failed(why);
  }
  _stored = values;
  _storedKnown = true;
  _dropped.clear();
  _storeFailing = false;
  _lastStoreError.clear();
  return true;
}

}  // namespace engine
