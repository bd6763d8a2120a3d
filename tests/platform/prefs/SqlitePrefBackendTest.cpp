#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <functional>
#include <limits>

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

PrefStore OpenStore(const fs::path& path) { return PrefStore(std::make_unique<SqlitePrefBackend>(path)); }

// Raw access, to build files this store did not write and to look at what it did write.
void RunSql(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

std::string StorageClass(const fs::path& path, std::string_view key) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT typeof(value) FROM prefs WHERE key = ?1", -1, &s, nullptr);
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  std::string result = sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "";
  sqlite3_finalize(s);
  sqlite3_close(db);
  return result;
}

std::string Joined(const LogCapture& capture) {
  std::string all;
  for (const LogEntry& e : capture.Entries()) all += fmt::format("[{}] {}\n", LogTypeName(e.type), e.message);
  return all;
}

int ErrorCount(const LogCapture& capture) {
  int n = 0;
  for (const LogEntry& e : capture.Entries()) n += e.type == LogType::Error;
  return n;
}

TEST(SqlitePrefBackendTest, ValuesComeBackExactlyWithTheirTypes) {
  TempDir dir;
  const fs::path path = dir / "prefs.db";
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
    prefs.Commit();
  }
  EXPECT_EQ(OpenStore(path).Values(), (PrefMap{{"level", 3}}));
  {
    PrefStore prefs = OpenStore(path);
    prefs.DeleteAll();
    prefs.Save();
  }
  EXPECT_TRUE(OpenStore(path).Values().empty());
}

struct DamagedFile {
  const char* name;
  std::function<void(const fs::path&)> make;
};

const DamagedFile kDamagedFiles[] = {
    {"not a database", [](const fs::path& p) { WriteFile(p, std::string(3000, 'x') + "not a database at all"); }},
    {"damaged pages",
     [](const fs::path& p) {
       {
         PrefStore prefs = OpenStore(p);
         for (int i = 0; i < 300; ++i) prefs.SetString(fmt::format("key-{}", i), std::string(40, 'v'));
         prefs.Save();
       }
       std::string bytes = ReadFile(p);
       ASSERT_GT(bytes.size(), 3 * 4096u);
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
    const std::string original = ReadFile(path);
    fs::path aside = path;
    aside += ".corrupt-1";

    LogCapture capture;
    {
      PrefStore prefs = OpenStore(path);
      EXPECT_TRUE(prefs.Values().empty());
      EXPECT_TRUE(
          capture.Contains(LogType::Error, fmt::format("'{}' is not a readable preference file", path.string())))
          << Joined(capture);
      EXPECT_TRUE(capture.Contains(LogType::Error, fmt::format("moved it to '{}'", aside.string())));
      EXPECT_TRUE(ReadFile(aside) == original) << "moved-aside file differs from the original";

      prefs.SetInt("fresh", 1);
      prefs.Save();
    }
    EXPECT_EQ(OpenStore(path).Values(), (PrefMap{{"fresh", 1}}));
    EXPECT_EQ(ErrorCount(capture), 1) << Joined(capture);
  }
}

TEST(SqlitePrefBackendTest, EarlierMovedAsideFilesAreKept) {
  TempDir dir;
  const fs::path path = dir / "prefs.db";
  WriteFile(path, std::string(600, '1'));
  OpenStore(path);
  WriteFile(path, std::string(600, '2'));
  LogCapture capture;
  OpenStore(path);
  EXPECT_TRUE(capture.Contains(LogType::Error, ".corrupt-2'"));
  EXPECT_EQ(ReadFile(dir / "prefs.db.corrupt-1"), std::string(600, '1'));
  EXPECT_EQ(ReadFile(dir / "prefs.db.corrupt-2"), std::string(600, '2'));
}

TEST(SqlitePrefBackendTest, RowsWithValuesNoGetterCanReturnAreSkippedWithAWarning) {
  TempDir dir;
  const fs::path path = dir / "prefs.db";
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
  EXPECT_EQ(ErrorCount(capture), 0);
  EXPECT_FALSE(fs::exists(dir / "prefs.db.corrupt-1"));
}

TEST(SqlitePrefBackendTest, FailedSaveIsLoggedKeepsTheValuesAndALaterSaveWrites) {
  TempDir dir;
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
  EXPECT_EQ(prefs.SaveCount(), 1);

  fs::create_directories(path.parent_path());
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
  ASSERT_EQ(sqlite3_exec(locker, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  LogCapture log;
  PrefStore fresh = OpenStore(path);
  EXPECT_FALSE(fresh.HasKey("__SCORESAVEKEY__"));
  sqlite3_exec(locker, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(locker);
  fresh.SetInt("__SCORESAVEKEY__", 0);
  fresh.Save();
  EXPECT_TRUE(log.Contains(LogType::Error, "not overwriting it"));
  EXPECT_EQ(OpenStore(path).GetInt("__SCORESAVEKEY__"), 1234);
}

}  // namespace
}  // namespace engine
