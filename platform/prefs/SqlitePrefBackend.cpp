#include "platform/prefs/SqlitePrefBackend.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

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

// Runs a statement without parameters, discarding any rows.
int Exec(sqlite3* db, std::string_view sql) {
  Statement s(db, sql);
  if (s.PrepareResult() != SQLITE_OK) return s.PrepareResult();
  int rc;
  while ((rc = sqlite3_step(s.Get())) == SQLITE_ROW) {
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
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
}

SqlitePrefBackend::OpenResult SqlitePrefBackend::TryOpen(std::string& why) {
  auto fail = [&](int rc) {
    why = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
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

bool SqlitePrefBackend::MoveAside(const std::string& why) {
  Close();
  std::error_code ec;
  fs::path target;
  for (int n = 1; n < 100000; ++n) {
    fs::path candidate = _path;
    candidate += fmt::format(".corrupt-{}", n);
    if (fs::symlink_status(candidate, ec).type() == fs::file_type::not_found) {
      target = std::move(candidate);
      break;
    }
  }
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
        if (!std::isfinite(v) || std::fabs(v) <= FLT_MAX) {
          out.insert_or_assign(std::move(key), static_cast<float>(v));
          continue;
        }
        break;
      }
      case SQLITE_TEXT: out.insert_or_assign(std::move(key), ColumnString(s, 1)); continue;
      default: break;
    }
    Debug::LogWarningFormat("PrefStore: skipping key '{}' in '{}': value out of range or of no known type", key,
                            _path.string());
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

PrefMap SqlitePrefBackend::Load() {
  // A file that could not be read (busy, I/O error) but is not known to be bad may
  // still hold the player's progress: never overwrite it with a fresh start.
  _unreadable = false;
  if (!EnsureOpen()) {
    _unreadable = std::filesystem::exists(_path);
    return {};
  }
  PrefMap values;
  const int rc = ReadAll(values);
  if (rc == SQLITE_OK) return values;
  const std::string why = sqlite3_errmsg(_db);
  if (IsCorruption(rc) && MoveAside(why)) {
    EnsureOpen();
  } else if (!IsCorruption(rc)) {
    _unreadable = true;
    Debug::LogErrorFormat("PrefStore: cannot read '{}': {}", _path.string(), why);
  }
  return {};
}

int SqlitePrefBackend::WriteAll(const PrefMap& values) {
  int rc = Exec(_db, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) return rc;
  if ((rc = Exec(_db, "DELETE FROM prefs")) != SQLITE_OK) return rc;
  Statement insert(_db, "INSERT INTO prefs(key, value) VALUES(?1, ?2)");
  if (insert.PrepareResult() != SQLITE_OK) return insert.PrepareResult();
  sqlite3_stmt* s = insert.Get();
  for (const auto& [key, value] : values) {
    sqlite3_reset(s);
    rc = BindText(s, 1, key);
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
          value);
    }
    if (rc != SQLITE_OK) return rc;
    if ((rc = sqlite3_step(s)) != SQLITE_DONE) return rc;
  }
  return Exec(_db, "COMMIT");
}

bool SqlitePrefBackend::Store(const PrefMap& values) {
  if (_unreadable) {
    Debug::LogErrorFormat("PrefStore: '{}' could not be read at start; not overwriting it, values kept in memory",
                          _path.string());
    return false;
  }
  if (!EnsureOpen()) {
    Debug::LogErrorFormat("PrefStore: save to '{}' failed; values kept in memory", _path.string());
    return false;
  }
  const int rc = WriteAll(values);
  if (rc == SQLITE_OK) return true;
  const std::string why = sqlite3_errmsg(_db);
  if (!sqlite3_get_autocommit(_db)) Exec(_db, "ROLLBACK");
  Debug::LogErrorFormat("PrefStore: save to '{}' failed: {}; values kept in memory", _path.string(), why);
  return false;
}

}  // namespace engine
