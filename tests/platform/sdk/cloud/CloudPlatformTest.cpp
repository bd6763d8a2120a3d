/*
 * Covers the cloud platform's dependency check and the crash reporter. The check answers through a
 * callback after a scripted delay, or not at all, and is observed by stepping the world. The
 * reporter works without stepping: each report goes into memory and into a log file, and
 * exceptions logged through Debug reach it without a direct call. The file is optional to its
 * work, so reports are kept in memory even when it cannot be opened.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdk/Recorded.h"
#include "platform/sdk/cloud/CloudPlatform.h"
#include "platform/sdk/cloud/CrashReporter.h"
#include "tests/platform/sdk/TempFiles.h"

namespace engine::sdk {
namespace {

struct DependencyCase {
  const char* name;
  DependencyAnswer answer;
  // An empty optional means that no answer has come yet, which is a valid expectation and not an
  // unset field.
  std::optional<DependencyStatus> at1s, at3s;  // what the check has answered by then
};

TEST(CloudPlatform, DependencyCheckAnswersAsScriptedInALaterFrame) {
  const DependencyCase cases[] = {
      {"available by default", {}, DependencyStatus::Available, DependencyStatus::Available},
      {"missing after 2 s",
       {DependencyStatus::UnavailableMissing, 2.0, true},
       std::nullopt,
       DependencyStatus::UnavailableMissing},
      {"silence", {DependencyStatus::Available, 0, false}, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world per case starts the check counter at zero and leaves no unanswered check from
    // the case before.
    World world;
    auto& cloud = world.Get<CloudPlatform>();
    cloud.SetDependencyAnswer(c.answer);
    std::optional<DependencyStatus> answered;
    cloud.CheckAndFixDependenciesAsync([&answered](DependencyStatus status) { answered = status; });
    EXPECT_FALSE(answered) << "never inside the call";
    world.StepSeconds(1.0, 0.02f);
    EXPECT_EQ(answered, c.at1s);
    // The steps add up: 1 s and 2 s more make 3 s, so an answer due at 2 s is absent at the first
    // look and present at the second.
    world.StepSeconds(2.0, 0.02f);
    EXPECT_EQ(answered, c.at3s);
    EXPECT_EQ(cloud.DependencyChecks(), 1);
    EXPECT_FALSE(cloud.CurrentUser()) << "nobody signs in on this machine";
  }
}

TEST(CrashReporter, ReportsAreKeptAndWrittenWhileCollectionIsOn) {
  clinic::testing::TempDir dir;
  World world;
  auto& crashes = world.Get<CrashReporter>();
  crashes.SetLogFile(dir / "logs" / "crash.log");

  crashes.Log("level 3 loaded");
  crashes.SetCustomKey("level", "3");
  crashes.SetUserId("player-1");
  Debug::LogException("null tool in SunBurn");
  // Only exceptions count as crashes; this message must not show up among the reports.
  Debug::LogError("an error is not a crash");
  // From here on nothing is kept, whether it comes from a direct call or from a logged exception,
  // so both lists end at four entries.
  crashes.SetCollectionEnabled(false);
  crashes.Log("while off");
  Debug::LogException("while off");

  const std::vector<CrashReport> expected = {
      {CrashReport::Kind::Log, "level 3 loaded", ""},
      {CrashReport::Kind::CustomKey, "level", "3"},
      {CrashReport::Kind::UserId, "player-1", ""},
      {CrashReport::Kind::Exception, "null tool in SunBurn", ""},
  };
  EXPECT_EQ(crashes.Reports(), expected);
  const auto lines = clinic::testing::ReadLines(dir / "logs" / "crash.log");
  ASSERT_EQ(lines.size(), 4u);
  // Searches within the line rather than comparing it whole, which leaves the text in front of the
  // match open.
  EXPECT_NE(lines[0].find("Z Log -> level 3 loaded"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("SetCustomKey -> key : level - value : 3"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("SetUserId -> player-1"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find("LogException -> null tool in SunBurn"), std::string::npos) << lines[3];
}

// A long run keeps the latest reports in memory and every line on disk.
TEST(CrashReporter, ALongRunKeepsTheLatestReportsAndTheWholeFile) {
  clinic::testing::TempDir dir;
  {
    World world;
    auto& crashes = world.Get<CrashReporter>();
    crashes.SetLogFile(dir / "crash.log");
    for (int i = 0; i < 5000; ++i) crashes.Log("level " + std::to_string(i) + " skipped");
    const auto reports = crashes.Reports();
    // Memory is bounded loosely: the list may grow to twice RecordedKept before old reports go,
    // but never holds fewer than RecordedKept here. The newest report is always the last.
    EXPECT_LE(reports.size(), 2 * RecordedKept());
    EXPECT_GE(reports.size(), RecordedKept());
    EXPECT_EQ(reports.back().text, "level 4999 skipped");
  }
  // Read after the world is gone. The limit applies to memory only, so all 5000 lines must be on
  // disk.
  const auto lines = clinic::testing::ReadLines(dir / "crash.log");
  ASSERT_EQ(lines.size(), 5000u);
  EXPECT_NE(lines.back().find("level 4999 skipped"), std::string::npos);
}

TEST(CrashReporter, FileThatCannotBeOpenedIsLoggedAndReportsStayInMemory) {
  clinic::testing::TempDir dir;
  // With a plain file in the place of a directory, the log path below it cannot be opened.
  clinic::testing::WriteFile(dir / "file", "x");
  World world;
  LogCapture log;
  auto& crashes = world.Get<CrashReporter>();
  crashes.SetLogFile(dir / "file" / "crash.log");
  crashes.Log("kept");
  EXPECT_TRUE(log.Contains(LogType::Error, "Crash reporting cannot open"));
  EXPECT_EQ(crashes.Reports().size(), 1u);
}

}  // namespace
}  // namespace engine::sdk
