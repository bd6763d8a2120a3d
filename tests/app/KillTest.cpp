// The game is killed at random moments while the scripted player plays and the
// game saves after every frame that changed a value. After each kill the save
// passes SQLite's integrity check, the level never goes backwards, and the next
// start loads exactly the level that was saved.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "app/Game.h"
#include "app/autoplay/Autoplay.h"
#include "core/gamedata/GameDataBase.h"
#include "core/gamedata/GameDataManager.h"
#include "core/managers/GameManager.h"
#include "platform/engine/World.h"
#include "platform/prefs/SqlitePrefBackend.h"

namespace clinic {
namespace {

namespace fs = std::filesystem;
namespace MGS = MiniGameSystem::Managers;

constexpr int Kills = 30;
constexpr int NotStarted = -1;
// Told instead of a saved level when the player has gone this long without ending a level,
// far longer than any level plays: the game on screen cannot be finished.
constexpr int Stuck = -2;
constexpr int StuckFrames = 60 * 60 * 5;

// The child: starts the game on the directory, tells the parent which level the
// start loaded and then each level saved at the end of a completed level (or
// that play is stuck), and plays until it is killed.
[[noreturn]] void Play(const fs::path& dataDir, int toParent) {
  AppOptions options;
  options.dataDir = dataDir.string();
  engine::World world;
  Game game(world, options);
  int loaded = NotStarted;
  if (game.Boot()) {
    for (int i = 0; i < 600 && !MGS::GameManager::Initialized(); ++i) game.Step(1.0f / 60.0f);
    if (MGS::GameManager::Initialized()) loaded = MGS::GameDataManager::CurrentLevel();
  }
  if (::write(toParent, &loaded, sizeof loaded) != sizeof loaded || loaded == NotStarted) ::_exit(3);
  autoplay::Autoplay player(world, autoplay::AutoplaySettings{});
  for (int completed = 0, framesInLevel = 0;;) {
    player.Step();
    game.Step(1.0f / 60.0f);  // commits what the frame changed before it returns
    if (player.CompletedLevels() == completed) {
      if (++framesInLevel == StuckFrames && ::write(toParent, &Stuck, sizeof Stuck) != sizeof Stuck) ::_exit(4);
      continue;
    }
    completed = player.CompletedLevels();
    framesInLevel = 0;
    const int saved = MGS::GameDataManager::CurrentLevel();
    if (::write(toParent, &saved, sizeof saved) != sizeof saved) ::_exit(4);
  }
}

// The next report of the child, or none after `timeout`.
std::optional<int> Report(int fd, std::chrono::milliseconds timeout) {
  pollfd wait{fd, POLLIN, 0};
  int value = 0;
  if (::poll(&wait, 1, static_cast<int>(timeout.count())) != 1) return std::nullopt;
  if (::read(fd, &value, sizeof value) != sizeof value) return std::nullopt;
  return value;
}

std::string IntegrityCheck(const fs::path& path) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    result = sqlite3_step(check) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                                               : sqlite3_errmsg(db);
    sqlite3_finalize(check);
  }
  sqlite3_close(db);
  return result;
}

int SavedLevel(const fs::path& path) {
  const engine::PrefMap saved = engine::SqlitePrefBackend(path).Load();
  const auto it = saved.find(MiniGameSystem::GameData::GameDataBase::LEVELKEY);
  return it == saved.end() ? 0 : std::get<int>(it->second);
}

TEST(KillTest, ProgressSurvivesKillsAtRandomMomentsOfPlay) {
  static std::atomic<int> next{0};
  const fs::path dataDir = fs::temp_directory_path() / fmt::format("clinic-kill-test-{}-{}", ::getpid(), next++);
  fs::remove_all(dataDir);
  const fs::path prefs = dataDir / "prefs.sqlite3";
  std::mt19937 random(20261227);  // the same moments every run
  // Most kills land anywhere in the first moments of play, where every frame that
  // changes a value commits; every third one just after a level's end was saved.
  std::uniform_int_distribution<int> playMillis(20, 500);
  std::uniform_int_distribution<int> afterSaveMillis(0, 40);

  int level = 0;
  int advanced = 0;
  for (int kill = 0; kill < Kills; ++kill) {
    SCOPED_TRACE(fmt::format("kill {}", kill));
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      Play(dataDir, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    const std::optional<int> loaded = Report(pipeFds[0], std::chrono::seconds(60));
    std::optional<int> levelSaved;
    if (loaded && kill % 3 == 2) {
      levelSaved = Report(pipeFds[0], std::chrono::seconds(30));
      std::this_thread::sleep_for(std::chrono::milliseconds(afterSaveMillis(random)));
    } else if (loaded) {
      std::this_thread::sleep_for(std::chrono::milliseconds(playMillis(random)));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    ASSERT_TRUE(loaded && *loaded != NotStarted) << "the game did not start; status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    // The rounds after a stuck level would each wait their whole time-out for nothing.
    if (kill % 3 == 2) {
      ASSERT_TRUE(levelSaved) << "no level completed within 30 s, from level " << *loaded;
      ASSERT_NE(*levelSaved, Stuck) << "level " << *loaded << " went " << StuckFrames / 60
                                    << " s of play without ending: its game cannot be finished";
    }

    EXPECT_EQ(*loaded, level) << "the start loads the level saved before the last kill";
    ASSERT_EQ(IntegrityCheck(prefs), "ok");
    const int saved = SavedLevel(prefs);
    ASSERT_GE(saved, level) << "the level went backwards";
    advanced += saved > level;
    level = saved;
  }
  EXPECT_GE(advanced, Kills / 3) << "the level did not advance in every round that saw a level end";
  EXPECT_FALSE(fs::exists(dataDir / "prefs.sqlite3.corrupt-1"));
  RecordProperty("kills", Kills);
  RecordProperty("kills_after_progress", advanced);
  RecordProperty("final_level", level);
  std::printf("kill test: %d kills, %d after the level had advanced, final level %d\n", Kills, advanced, level);
  fs::remove_all(dataDir);
}

}  // namespace
}  // namespace clinic
