/*
 * Checks the preference store against real SQLite files in a temporary directory. Most tests write
 * through one store and read through another opened on the same path, so the values compared come
 * from the file. Files the store would not write itself are built from raw SQL or bytes. Results
 * are judged by values, captured log lines and neighbouring files: ".corrupt-N" is an unreadable
 * file moved away, ".kept-N" a copy made before a save over unreadable values. Tests needing a
 * resource limit or another user run in a forked child that answers through its exit code.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <functional>
#include <limits>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/Log.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/SqlitePrefBackend.h"
#include "tests/platform/prefs/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using prefs_test::ReadFile;
using prefs_test::TempDir;
using prefs_test::WriteFile;

// Opens the path as a new run would: the values come from the file, not from the memory of a store
// that wrote it.
PrefStore OpenStore(const fs::path& path) { return PrefStore(std::make_unique<SqlitePrefBackend>(path)); }

// Raw access, to build files this store did not write and to look at what it did write.
void RunSql(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  // ASSERT leaves only this helper, not the calling test, and it needs a function that returns
  // void.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  // SQLite allocated the message, so SQLite has to free it; on success the pointer is null, which
  // sqlite3_free accepts.
  sqlite3_free(error);
  sqlite3_close(db);
}

// Returns SQLite's own name for how the value is stored, such as "integer" or "real", or an empty
// string when the key has no row.
std::string StorageClass(const fs::path& path, std::string_view key) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT typeof(value) FROM prefs WHERE key = ?1", -1, &s, nullptr);
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  // The text belongs to the statement, so it is copied into the string before the statement is
  // finalised.
  std::string result = sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "";
  sqlite3_finalize(s);
  sqlite3_close(db);
  return result;
}

// Puts the captured lines into one string, used as the message when an expectation fails.
std::string Joined(const LogCapture& capture) {
  std::string all;
  for (const LogEntry& e : capture.Entries()) all += fmt::format("[{}] {}\n", LogTypeName(e.type), e.message);
  return all;
}

// Counts entries of type Error only; warnings do not add to it.
int ErrorCount(const LogCapture& capture) {
  int n = 0;
  for (const LogEntry& e : capture.Entries()) n += e.type == LogType::Error;
  return n;
}

TEST(SqlitePrefBackendTest, ValuesComeBackExactlyWithTheirTypes) {
  TempDir dir;
  const fs::path path = dir / "prefs.db";
  // Edge cases for an exact round trip: the ends of int and float, an infinity, empty text, an
  // empty key, and a key that would break a statement built by pasting text. The strings with a
  // zero byte are given their length, 7 and 3, because a plain literal would end at that byte.
  const PrefMap written{
      {"__SCORESAVEKEY__", 1234},
      {"int.min", INT_MIN},
      {"int.max", INT_MAX},
      {"float.tiny", FLT_TRUE_MIN},
      {"float.max", FLT_MAX},
      {"float.third", 1.0f / 3.0f},
      {"float.inf", -std::numeric_limits<float>::infinity()},
      {"text", std::string("h\xc3\xa9llo \"quoted\" 'single'")},
      {"text.empty", std::string()},
      {"", 5},
      {std::string("nul\0key", 7), std::string("a\0b", 3)},
      {"'); DELETE FROM prefs; --", 1.5f},
  };
  {
    PrefStore prefs = OpenStore(path);
    for (const auto& [key, value] : written) {
      // The key is captured under a new name because a structured binding could not be captured
      // directly before C++20.
      std::visit(
          [&, &key = key](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>)
              prefs.SetInt(key, v);
            else if constexpr (std::is_same_v<T, float>)
              prefs.SetFloat(key, v);
            else
              prefs.SetString(key, v);
          },
          value);
    }
    prefs.Save();
  }
  // Comparing the variants compares the type held as well, so an int that came back as a float
  // would fail even with the same number.
  EXPECT_EQ(OpenStore(path).Values(), written);
  EXPECT_EQ(StorageClass(path, "__SCORESAVEKEY__"), "integer");
  EXPECT_EQ(StorageClass(path, "float.third"), "real");
  EXPECT_EQ(StorageClass(path, "text"), "text");
}

TEST(SqlitePrefBackendTest, EachSaveReplacesTheWholeFile) {
  TempDir dir;
  const fs::path path = dir / "prefs.db";
  {
    PrefStore prefs = OpenStore(path);
    prefs.SetInt("coins", 10);
    prefs.SetInt("level", 2);
    prefs.Save();
    prefs.DeleteKey("coins");
    prefs.SetInt("level", 3);
    // Commit has to reach the file just as Save does: the reopened store below must see level 3,
    // not 2.
    prefs.Commit();
  }
  // The first save had already written "coins", so its row must have been removed from the file,
  // not merely from memory.
  EXPECT_EQ(OpenStore(path).Values(), (PrefMap{{"level", 3}}));
  {
    PrefStore prefs = OpenStore(path);
    // An emptied store still has something to write: the old row has to go.
    prefs.DeleteAll();
    prefs.Save();
  }
  EXPECT_TRUE(OpenStore(path).Values().empty());
}

// One way a file can be unusable; `make` leaves such a file at the path it is given.
struct DamagedFile {
  const char* name;
  std::function<void(const fs::path&)> make;
};

// The cases range from bytes that are no database to sound databases with the wrong tables. The
// last two open without trouble in SQLite, so they are told apart only by looking for the expected
// table and columns.
const DamagedFile kDamagedFiles[] = {
    {"not a database", [](const fs::path& p) { WriteFile(p, std::string(3000, 'x') + "not a database at all"); }},
    {"damaged pages",
     [](const fs::path& p) {
       {
         // The inner scope closes the store before its file is read back as bytes.
         PrefStore prefs = OpenStore(p);
         for (int i = 0; i < 300; ++i) prefs.SetString(fmt::format("key-{}", i), std::string(40, 'v'));
         prefs.Save();
       }
       std::string bytes = ReadFile(p);
       ASSERT_GT(bytes.size(), 3 * 4096u);
       // Overwrites bytes 4096 to 8191 and leaves the start of the file, with the SQLite header,
       // as it was. The file still looks like a database, and the damage lies further in.
       std::fill(bytes.begin() + 4096, bytes.begin() + 2 * 4096, '\xa5');
       WriteFile(p, bytes);
     }},
    {"prefs table of another layout",
     [](const fs::path& p) {
       RunSql(p, "CREATE TABLE prefs(name TEXT, number INTEGER); INSERT INTO prefs VALUES('a', 1);");
     }},
    {"someone else's database",
     [](const fs::path& p) { RunSql(p, "CREATE TABLE scores(player TEXT, points INTEGER);"); }},
};

TEST(SqlitePrefBackendTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  for (const DamagedFile& c : kDamagedFiles) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    c.make(path);
    // Taken before the store opens the file, to prove later that moving it aside changed no byte.
    const std::string original = ReadFile(path);
    fs::path aside = path;
    // Appends to the file name without a separator, giving "prefs.db.corrupt-1"; the / operator
    // would make a path below it.
    aside += ".corrupt-1";

    LogCapture capture;
    {
      PrefStore prefs = OpenStore(path);
      EXPECT_TRUE(prefs.Values().empty());
      EXPECT_TRUE(
          capture.Contains(LogType::Error, fmt::format("'{}' is not a readable preference file", path.string())))
          << Joined(capture);
      EXPECT_TRUE(capture.Contains(LogType::Error, fmt::format("moved it to '{}'", aside.string())));
      // Compared inside EXPECT_TRUE, so a failure prints the short message and not both files.
      EXPECT_TRUE(ReadFile(aside) == original) << "moved-aside file differs from the original";

      prefs.SetInt("fresh", 1);
      prefs.Save();
    }
    EXPECT_EQ(OpenStore(path).Values(), (PrefMap{{"fresh", 1}}));
    // One error covers opening, saving and reopening, so both texts looked for above stand in the
    // same entry.
    EXPECT_EQ(ErrorCount(capture), 1) << Joined(capture);
  }
}

TEST(SqlitePrefBackendTest, EarlierMovedAsideFilesAreKept) {
  TempDir dir;
  const fs::path path = dir / "prefs.db";
  WriteFile(path, std::string(600, '1'));
  // The temporary store is gone at the end of the line; opening alone is enough to move the file
  // aside.
  OpenStore(path);
  WriteFile(path, std::string(600, '2'));
  LogCapture capture;
  OpenStore(path);
  // The closing quote is part of the search, so a name such as ".corrupt-20" would not match.
  EXPECT_TRUE(capture.Contains(LogType::Error, ".corrupt-2'"));
  EXPECT_EQ(ReadFile(dir / "prefs.db.corrupt-1"), std::string(600, '1'));
  EXPECT_EQ(ReadFile(dir / "prefs.db.corrupt-2"), std::string(600, '2'));
}

TEST(SqlitePrefBackendTest, RowsWithValuesNoGetterCanReturnAreSkippedWithAWarning) {
  TempDir dir;
  const fs::path path = dir / "prefs.db";
  // `value` has no declared type, so each row keeps the type it was written with, and SQLite lets
  // a TEXT primary key be NULL. 1099511627776 is 2^40, far above the int maximum of 2147483647,
  // and 1e300 is far above the largest float, about 3.4e38.
  RunSql(path,
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
         "INSERT INTO prefs VALUES('kept', 3), ('blob', x'00ff'), ('huge', 1099511627776), ('nothing', NULL),"
         " (NULL, 4), ('wide', 1e300);");
  LogCapture capture;
  PrefStore prefs = OpenStore(path);
  EXPECT_EQ(prefs.Values(), (PrefMap{{"kept", 3}}));
  for (const char* key : {"'blob'", "'huge'", "'nothing'", "'wide'"}) {
    EXPECT_TRUE(capture.Contains(LogType::Warning, fmt::format("skipping key {}", key))) << key;
  }
  EXPECT_TRUE(capture.Contains(LogType::Warning, "without key"));
  // Bad rows cost only themselves: no error is logged and the file stays in place.
  EXPECT_EQ(ErrorCount(capture), 0);
  EXPECT_FALSE(fs::exists(dir / "prefs.db.corrupt-1"));
}

TEST(SqlitePrefBackendTest, FailedSaveIsLoggedKeepsTheValuesAndALaterSaveWrites) {
  TempDir dir;
  // The directory does not exist yet, and SQLite creates files but not directories, so the open
  // fails.
  const fs::path path = dir / "not-yet" / "prefs.db";
  LogCapture capture;
  auto owned = std::make_unique<SqlitePrefBackend>(path);
  SqlitePrefBackend& backend = *owned;
  PrefStore prefs(std::move(owned));
  prefs.SetInt("coins", 40);

  EXPECT_FALSE(backend.Store(prefs.Values()));
  prefs.Save();
  EXPECT_TRUE(capture.Contains(LogType::Error, fmt::format("save to '{}' failed", path.string())));
  EXPECT_EQ(prefs.GetInt("coins"), 40);
  // SaveCount counts calls of Save, whether or not the write worked; the direct Store above does
  // not count.
  EXPECT_EQ(prefs.SaveCount(), 1);

  fs::create_directories(path.parent_path());
  // The same backend writes once the directory is there, so an earlier failure does not block it
  // for good.
  EXPECT_TRUE(backend.Store(prefs.Values()));
  EXPECT_EQ(OpenStore(path).GetInt("coins"), 40);
}

TEST(SqlitePrefBackend, AFileThatCannotBeReadAtStartIsNeverOverwritten) {
  TempDir dir;
  const fs::path path = dir.Path() / "prefs.sqlite3";
  {
    PrefStore store = OpenStore(path);
    store.SetInt("__SCORESAVEKEY__", 1234);
    store.Save();
  }
  // Another process holds the file locked while the game starts.
  sqlite3* locker = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &locker), SQLITE_OK);
  // BEGIN EXCLUSIVE alone still lets others read a database in WAL mode. With exclusive locking
  // mode set first, readers are shut out too.
  ASSERT_EQ(sqlite3_exec(locker, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  LogCapture log;
  PrefStore fresh = OpenStore(path);
  EXPECT_FALSE(fresh.HasKey("__SCORESAVEKEY__"));
  // The lock is released before the save, so a write could now succeed. What must hold it back is
  // that the load failed, not the lock.
  sqlite3_exec(locker, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(locker);
  // The store never saw the level, so this 0 stands for a fresh start that would wipe out 1234.
  fresh.SetInt("__SCORESAVEKEY__", 0);
  fresh.Save();
  EXPECT_TRUE(log.Contains(LogType::Error, "not overwriting it"));
  EXPECT_EQ(OpenStore(path).GetInt("__SCORESAVEKEY__"), 1234);
}

// Runs `body` in a child process and returns its exit code: for limits and
// identities the test process must not take on itself.
template <typename Body>
int InChild(Body body) {
  const pid_t child = ::fork();
  // _exit ends the child without running the test process's exit handlers or flushing its copied
  // output buffers. Expectations that failed in the child would be lost, so the body reports by
  // return value, which must fit in 0 to 255.
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  // Death by signal is reported above 128, for example 137 for signal 9, so it cannot pass for the
  // small codes the tests return.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// `stored` is pasted into the INSERT as it stands, so its own quotes choose the type: '775' is
// text, 775 an integer and 775.0 a real.
struct ForeignTypeCase {
  const char* stored;  // SQL literal of the saved level
  int level;
};

// Rows written by other programs or older versions: a level saved as TEXT '775'
// or REAL 775.0 read as nothing, and the next save wrote level 1 over it.
TEST(SqlitePrefBackendTest, ALevelSavedAsAnotherTypeReadsAsThatLevel) {
  // 123456789.0 catches a detour through float: the nearest float is 123456792, so the level would
  // come back three too high.
  const ForeignTypeCase cases[] = {
      {"775", 775}, {"'775'", 775}, {"775.0", 775}, {"'-3'", -3}, {"123456789.0", 123456789}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    RunSql(path, fmt::format("CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                             "INSERT INTO prefs VALUES('__FISHLEVELSAVEKEY__', {});",
                             c.stored)
                     .c_str());
    LogCapture capture;
    PrefStore prefs = OpenStore(path);
    EXPECT_EQ(prefs.GetInt("__FISHLEVELSAVEKEY__"), c.level);
    prefs.SetInt("__FISHLEVELSAVEKEY__", c.level + 1);
    prefs.Save();
    EXPECT_EQ(OpenStore(path).GetInt("__FISHLEVELSAVEKEY__"), c.level + 1);
    // An exact conversion is no incident: nothing is logged, and no copy is kept below.
    EXPECT_TRUE(capture.Entries().empty()) << Joined(capture);
    EXPECT_FALSE(fs::exists(dir / "prefs.db.kept-1"));
  }
}

TEST(SqlitePrefBackendTest, ValuesTheGameCannotReadAreKeptAsideBeforeTheFirstSaveOverThem) {
  // Each row fails as an int in its own way: words, 2^32 which is beyond the range, and a number
  // that is not whole.
  const char* const rows[] = {"('__FISHLEVELSAVEKEY__', 'seven hundred')", "('__FISHLEVELSAVEKEY__', 4294967296)",
                              "('__FISHLEVELSAVEKEY__', 775.5)"};
  for (const char* row : rows) {
    SCOPED_TRACE(row);
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    RunSql(path,
           fmt::format("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES{};", row).c_str());
    const std::string original = ReadFile(path);
    LogCapture capture;
    {
      PrefStore prefs = OpenStore(path);
      // No default is passed, and the unreadable value reads as 0.
      EXPECT_EQ(prefs.GetInt("__FISHLEVELSAVEKEY__"), 0);
      prefs.SetInt("__FISHLEVELSAVEKEY__", 1);
      prefs.Save();
      // A second change and save, to show that the copy is made before the first one only.
      prefs.SetInt("__FISHLEVELSAVEKEY__", 2);
      prefs.Save();
    }
    EXPECT_TRUE(capture.Contains(LogType::Warning, "kept a copy of")) << Joined(capture);
    EXPECT_FALSE(fs::exists(dir / "prefs.db.kept-2")) << "one copy";
    EXPECT_EQ(OpenStore(path).GetInt("__FISHLEVELSAVEKEY__"), 2);
    // The copy holds the row as it was.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.db.kept-1").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    // quote() returns the value as an SQL literal, with quotes around text, so the result can be
    // looked up in the INSERT row it came from.
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT quote(value) FROM prefs WHERE key = '__FISHLEVELSAVEKEY__'", -1, &q, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(db);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    const std::string kept = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    sqlite3_finalize(q);
    sqlite3_close(db);
    EXPECT_NE(std::string_view(row).find(kept), std::string_view::npos) << kept;
  }
}

// Disk full was logged as "not an error": the message was read after the failed
// statement had been finalised. The save before it stays whole.
TEST(SqlitePrefBackendTest, ASaveThatRunsOutOfSpaceSaysWhyAndKeepsTheSaveBefore) {
  TempDir dir;
  const fs::path path = dir / "prefs.db";
  {
    PrefStore prefs = OpenStore(path);
    prefs.SetInt("__FISHLEVELSAVEKEY__", 917);
    prefs.Save();
  }
  const int code = InChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    // Files may grow by a few pages only: the second save cannot fit.
    const rlimit limit{256 * 1024, 256 * 1024};
    // The limit holds for each file the child writes, here 262144 bytes. With SIGXFSZ ignored, a
    // write past it fails with an error instead of killing the process.
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
    LogCapture capture;
    SqlitePrefBackend backend(path);
    if (backend.Load().size() != 1) return 11;
    PrefMap big{{"__FISHLEVELSAVEKEY__", 918}};
    // The values alone come to 20000 * 64 = 1280000 bytes, about five times the limit.
    for (int i = 0; i < 20000; ++i) big.emplace(fmt::format("filler-{}", i), std::string(64, 'x'));
    if (backend.Store(big)) return 12;
    if (capture.Contains("not an error")) return 13;
    // Either wording will do, since SQLite may report the failed write as a full disk or as an I/O
    // error.
    const bool reason = capture.Contains(LogType::Error, "disk is full") || capture.Contains(LogType::Error, "I/O");
    return reason ? 0 : 14;
  });
  EXPECT_EQ(code, 0) << "10 limit, 11 load, 12 saved, 13 no reason, 14 other reason";
  LogCapture capture;
  // Read by the parent, which has no limit: level 917 is back and no filler key came with it.
  EXPECT_EQ(OpenStore(path).Values(), (PrefMap{{"__FISHLEVELSAVEKEY__", 917}}));
  EXPECT_TRUE(capture.Entries().empty()) << Joined(capture);
}

// An I/O error while the save is opened says nothing about the file: it stays
// where it is, is read for this run, and is read whole once the error is gone.
TEST(SqlitePrefBackendTest, AnIoErrorAtOpenIsNoCorruptionAndTheSaveIsNotMovedAside) {
  TempDir dir;
  const fs::path path = dir / "prefs.db";
  {
    PrefStore prefs = OpenStore(path);
    prefs.SetInt("__FISHLEVELSAVEKEY__", 917);
    prefs.Save();
  }
  const std::string before = ReadFile(path);
  const int code = InChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    // No file may grow: the log's index beside the save cannot be set up.
    const rlimit limit{0, 0};
    // The limit is set in the child alone, after the save was written, so the parent can still
    // read and write files.
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
    LogCapture capture;
    SqlitePrefBackend backend(path);
    // A full disk at start played from level 0 although the save was there.
    const PrefMap loaded = backend.Load();
    // Tested before the values, so that a file wrongly moved aside gives 11 and not just a failed
    // read.
    if (capture.Contains("moved it to")) return 11;
    return loaded == PrefMap{{"__FISHLEVELSAVEKEY__", 917}} ? 0 : 12;
  });
  EXPECT_EQ(code, 0) << "10 limit, 11 the save was taken for corrupt, 12 the save was not read";
  EXPECT_FALSE(fs::exists(dir / "prefs.db.corrupt-1"));
  // The failed start must not have altered a byte of the save.
  EXPECT_EQ(ReadFile(path), before);
  EXPECT_EQ(OpenStore(path).GetInt("__FISHLEVELSAVEKEY__"), 917);
}

// A read-only data directory played from level 0: the log set-up failed and the
// file was never read. The test process is root, so the child drops to nobody.
TEST(SqlitePrefBackendTest, AFileThatCannotBeWrittenIsReadAndNeverSaved) {
  TempDir dir;
  const fs::path data = dir / "data";
  fs::create_directories(data);
  const fs::path path = data / "prefs.db";
  {
    PrefStore prefs = OpenStore(path);
    prefs.SetInt("__FISHLEVELSAVEKEY__", 917);
    prefs.Save();
  }
  const std::string before = ReadFile(path);
  // Gives others the right to pass through the temporary directory; without it the child, once it
  // is another user, could not reach the file at all.
  fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  // Without write permission on the directory, no log or index file can be created beside the
  // save.
  fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const int code = InChild([&] {
    // The group goes first, because after setuid the process no longer has the right to change it.
    // A run that is not root skips this, as the permission bits already bind it.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 10;
    LogCapture capture;
    auto owned = std::make_unique<SqlitePrefBackend>(path);
    SqlitePrefBackend& backend = *owned;
    PrefStore prefs(std::move(owned));
    // The mode must be known right after loading, before any save is tried.
    if (!backend.ReadOnly()) return 11;
    if (prefs.GetInt("__FISHLEVELSAVEKEY__") != 917) return 12;
    if (!capture.Contains(LogType::Error, "progress will not be saved")) return 13;
    prefs.SetInt("__FISHLEVELSAVEKEY__", 918);
    prefs.Save();
    prefs.Save();
    // Two saves were refused and one line is expected: the refusal is not repeated at each save.
    return capture.Count("read-only, progress is not saved") == 1 ? 0 : 14;
  });
  // Write permission returns so that the files in the directory can be deleted again.
  fs::permissions(data, fs::perms::owner_all);
  EXPECT_EQ(code, 0) << "10 identity, 11 not read-only, 12 level, 13 no log line, 14 save not refused once";
  EXPECT_EQ(ReadFile(path), before);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Goes by name alone: any entry with ".kept-" in its name counts, including a companion file such
// as "prefs.db.kept-1-wal".
int KeptCopies(const TempDir& dir) {
  int n = 0;
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    n += entry.path().filename().string().find(".kept-") != std::string::npos;
  return n;
}

// A start that reads the vibration flag and saves, as the game does at each start.
void StartAndSave(const fs::path& path, int level) {
  PrefStore prefs = OpenStore(path);
  // The result is dropped on purpose: the read itself is what runs into the bad value, ahead of
  // the save.
  prefs.GetInt("__VIBRATIONKEY__", 1);
  prefs.SetInt("__FISHLEVELSAVEKEY__", level);
  prefs.Save();
}

// A bad value the game never rewrites made a full copy of the save at every start.
TEST(SqlitePrefBackendTest, OneCopyIsKeptForEachDistinctBadValueAcrossStarts) {
  TempDir dir;
  const fs::path path = dir / "prefs.db";
  RunSql(path, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('__VIBRATIONKEY__', 'x');");
  // Five starts meet the same 'x', which no start rewrites, while the level goes from 1 to 5.
  for (int start = 1; start <= 5; ++start) StartAndSave(path, start);
  EXPECT_EQ(KeptCopies(dir), 1);
  EXPECT_EQ(OpenStore(path).GetInt("__FISHLEVELSAVEKEY__"), 5) << "each start saved";

  RunSql(path, "UPDATE prefs SET value = 'y' WHERE key = '__VIBRATIONKEY__'");
  StartAndSave(path, 6);
  // A second start with 'y' adds nothing, so the total is one copy for 'x' and one for 'y'.
  StartAndSave(path, 7);
  EXPECT_EQ(KeptCopies(dir), 2) << "another bad value, one more copy";
}

// At "<path>.kept-99999" no name was left, and saving stopped for good.
TEST(SqlitePrefBackendTest, ManyEarlierCopiesNeverStopTheSave) {
  TempDir dir;
  const fs::path path = dir / "prefs.db";
  RunSql(path, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('__VIBRATIONKEY__', 'x');");
  // The next copy must be number 100000 although 1 is free: numbering goes on from the highest
  // name present. Five digits are no limit.
  WriteFile(dir / "prefs.db.kept-99999", "not ours");
  LogCapture capture;
  StartAndSave(path, 3);
  EXPECT_TRUE(fs::exists(dir / "prefs.db.kept-100000")) << Joined(capture);
  EXPECT_EQ(OpenStore(path).GetInt("__FISHLEVELSAVEKEY__"), 3);
  // Finding such a name taken is no error, and the save goes through as usual.
  EXPECT_EQ(ErrorCount(capture), 0) << Joined(capture);
}

// Each save rewrote the whole table: a save writes what changed, and removes what went.
TEST(SqlitePrefBackendTest, ASaveWritesTheChangedKeysAndLeavesTheRest) {
  TempDir dir;
  const fs::path path = dir / "prefs.db";
  {
    PrefStore prefs = OpenStore(path);
    prefs.SetString("big", std::string(1000, 'b'));
    prefs.SetInt("level", 1);
    prefs.SetInt("gone", 1);
    prefs.Save();
  }
  // This store loads "big" as 1000 letters b and keeps that in memory, while the file is changed
  // beneath it.
  PrefStore prefs = OpenStore(path);
  // A row changed behind the store's back shows whether a save rewrote it.
  RunSql(path, "UPDATE prefs SET value = 'untouched' WHERE key = 'big'");
  prefs.SetInt("level", 2);
  prefs.DeleteKey("gone");
  prefs.Save();
  // "untouched" is still there, so the save did not write the store's own value for "big". The row
  // for "gone" was removed and "level" updated.
  EXPECT_EQ(OpenStore(path).Values(), (PrefMap{{"big", "untouched"}, {"level", 2}}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A read-only directory holding a log without its index read level 5 from the
// file alone, although the log held level 9.
TEST(SqlitePrefBackendTest, AReadOnlyDirectoryWithALogAndNoIndexReadsTheLatestSave) {
  TempDir dir;
  const fs::path source = dir / "source.db";
  const fs::path data = dir / "data";
  fs::create_directories(data);
  const fs::path path = data / "prefs.db";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(source.c_str(), &db), SQLITE_OK);
  // With automatic checkpoints off, the log is emptied only on request. The TRUNCATE checkpoint
  // moves the 5 into the main file, and the update to 9 that follows stays in the log.
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                         "INSERT INTO prefs VALUES('__FISHLEVELSAVEKEY__', 5); PRAGMA wal_checkpoint(TRUNCATE);"
                         "UPDATE prefs SET value = 9;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // Copied while the writer is open: the file says 5, its log says 9.
  fs::copy_file(source, path);
  // SQLite finds a log by the database's name plus "-wal", so the copy is renamed to match. The
  // "-shm" index is left behind on purpose.
  fs::copy_file(dir / "source.db-wal", data / "prefs.db-wal");
  // Closing comes after the copies, because the last connection to close moves the log into the
  // file and deletes it.
  sqlite3_close(db);
  fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  // With the directory closed to writing, the child cannot create the missing index there.
  fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  for (const char* file : {"prefs.db", "prefs.db-wal"})
    fs::permissions(data / file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const int code = InChild([&] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 10;
    LogCapture capture;
    PrefStore prefs = OpenStore(path);
    // 9 can come only from the log; reading the main file alone would give 5.
    return prefs.GetInt("__FISHLEVELSAVEKEY__") == 9 ? 0 : 11;
  });
  fs::permissions(data, fs::perms::owner_all);
  EXPECT_EQ(code, 0) << "10 identity, 11 the log was not read";
  // The log was read without leaving an index in the directory.
  EXPECT_FALSE(fs::exists(data / "prefs.db-shm"));
}

}  // namespace
}  // namespace engine
