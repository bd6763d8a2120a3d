// The game paused and brought back as the phone does it, by a scripted run: the
// return after a minute or more away is a new session, a shorter one is not.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "app/Game.h"
#include "app/PauseControl.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/prefs/Preferences.h"
#include "tests/support/TempFiles.h"

namespace clinic {
namespace {

TEST(PauseTest, AReturnAfterAMinuteAwayIsANewSession) {
  struct Case {
    double awaySeconds;
    int sessions;
  };
  for (const Case c : {Case{120.0, 2}, Case{30.0, 1}}) {
    SCOPED_TRACE(c.awaySeconds);
    testing::TempDir dir;
    AppOptions options;
    options.dataDir = dir.Path().string();
    engine::World world;
    Game game(world, options);
    ASSERT_TRUE(game.Boot());
    PauseControl pauses(world, ScriptedPause{3.0, c.awaySeconds});
    for (int frame = 0; frame < 60 * 6; ++frame) {
      pauses.BeforeFrame(game);
      game.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(engine::Preferences::GetInt("AppSessionCount", 0), c.sessions);
  }
}

// SIGTERM and SIGINT ended the game with no final commit and no log line.
TEST(PauseTest, AnEndSignalIsLoggedAndEndsTheRunBetweenFrames) {
  for (const int signal : {SIGTERM, SIGINT}) {
    testing::TempDir dir;
    AppOptions options;
    options.dataDir = dir.Path().string();
    engine::LogCapture log;
    engine::World world;
    Game game(world, options);
    ASSERT_TRUE(game.Boot());
    PauseControl pauses(world, std::nullopt);
    EXPECT_EQ(pauses.EndAsked(), 0);
    ::raise(signal);  // the process goes on: the run ends at its next frame
    EXPECT_EQ(pauses.EndAsked(), signal);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, signal == SIGTERM ? "clinic: SIGTERM received; saving and stopping"
                                                                     : "clinic: SIGINT received; saving and stopping"));
  }
}

TEST(PauseTest, ARunEndedBySigtermCommitsAndExitsAsTheSignalSays) {
  testing::TempDir dir;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    AppOptions options;
    options.dataDir = dir.Path().string();
    options.autoplay = true;
    options.levels = 1000;
    options.quiet = true;
    ::_exit(RunGame(options));
  }
  std::this_thread::sleep_for(std::chrono::seconds(2));
  ::kill(child, SIGTERM);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
}

}  // namespace
}  // namespace clinic
