// What a new user meets: the names --play takes, the shipped files found beside
// the executable, and the summary that closes a run.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Game.h"
#include "app/PlayNames.h"
#include "app/RunSummary.h"
#include "app/ShippedData.h"
#include "app/autoplay/Autoplay.h"
#include "platform/engine/World.h"
#include "tests/support/TempFiles.h"
#include "tests/support/WithoutTemplate.h"

namespace clinic {
namespace {

namespace fs = std::filesystem;

// A game can go by a name other than its type's. Both resolve to the type's own spelling, whatever
// the case typed, so "PiercingHero" gives "PieringHero". "HandClean" shows that the beginning of a
// name is not enough.
TEST(FirstRunTest, PlayTakesTheTypesNameAndTheNameAGameGoesByInAnyCase) {
  struct Case {
    const char* typed;
    std::optional<std::string> type;
  };
  const Case cases[] = {
      {"HandCleaning", "HandWash"},    {"handwash", "HandWash"},
      {"MoneyMagnet", "MagnetCoin"},   {"MAGNETCOIN", "MagnetCoin"},
      {"EKGtest", "EKGTest"},          {"Earwax", "EarWax"},
      {"PiercingHero", "PieringHero"}, {"spinner", "Spinner"},
      {"HandClean", std::nullopt},     {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolvePlayName(c.typed), c.type) << c.typed;
  EXPECT_NE(KnownPlayNames().find("HandWash (HandCleaning)"), std::string::npos);
}

// No executable is created, only folders, since the lookup works from the path it is given.
// share/clinic lies beside bin in the first tree and two levels above the test binary's folder in
// the second; the third tree has none and gives no result.
TEST(FirstRunTest, TheShippedFilesAreFoundBesideTheExecutablesFolderWhereverTheTreeIs) {
  testing::TempDir dir;
  fs::create_directories(dir / "prefix/bin");
  fs::create_directories(dir / "prefix/share/clinic");
  fs::create_directories(dir / "build/tests/app");
  fs::create_directories(dir / "build/share/clinic");
  fs::create_directories(dir / "moved/away/from/everything/bin");
  EXPECT_EQ(ShippedDataDirFor(dir / "prefix/bin/clinic"), dir / "prefix/share/clinic");
  EXPECT_EQ(ShippedDataDirFor(dir / "build/tests/app/test_app"), dir / "build/share/clinic");
  EXPECT_EQ(ShippedDataDirFor(dir / "moved/away/from/everything/bin/clinic"), std::nullopt);
}

// The words come by value so that the program name can be put in front and argv can point at
// strings owned here. The insertion comes first because it can move the strings.
std::optional<int> Parse(std::vector<std::string> words, AppOptions& options) {
  words.insert(words.begin(), "clinic");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), options);
}

// With nothing given, the shipped file answers. "none" and a URL both leave the file path empty,
// and a named file is kept as typed.
TEST(FirstRunTest, FetchesAreAnsweredByTheShippedConfigurationUnlessTheCommandLineSaysOtherwise) {
  AppOptions shipped;
  ASSERT_EQ(Parse({}, shipped), std::nullopt);
  ASSERT_FALSE(shipped.shippedDataDir.empty()) << "this test binary sits in a build tree";
  // Compared as paths, not as text, so a doubled separator would not matter.
  EXPECT_EQ(fs::path(shipped.remoteConfig), fs::path(shipped.shippedDataDir) / ShippedRemoteConfig);
  EXPECT_EQ(fs::path(shipped.resourceDir), fs::path(shipped.shippedDataDir) / "resources");

  AppOptions none;
  ASSERT_EQ(Parse({"--remote-config", "none"}, none), std::nullopt);
  EXPECT_EQ(none.remoteConfig, "");
  AppOptions url;
  ASSERT_EQ(Parse({"--remote-config-url", "http://127.0.0.1:1/config"}, url), std::nullopt);
  EXPECT_EQ(url.remoteConfig, "") << "the address answers, not the shipped file";
  AppOptions file;
  ASSERT_EQ(Parse({"--remote-config", "mine.json"}, file), std::nullopt);
  EXPECT_EQ(file.remoteConfig, "mine.json");
}

TEST(FirstRunTest, TheSummaryCountsWinsByGameTheSkippedLevelsAndWhatWasSaved) {
  testing::TempDir dir;
  AppOptions options;
  options.dataDir = dir.Path().string();
  options.remoteConfig = (dir / "remote-config.json").string();
  // StretchER's level, its mini-game left out of this build, then BugTherapy's.
  testing::WriteFile(options.remoteConfig, R"({"LevelOrder": "\"Qa\",\"Aa\"", "ShowRateUsAfterLevel": "9999"})");

  engine::World world;
  // Declared before the game so that it is destroyed after it: the game holds an observer that
  // comes from this object.
  RunSummary summary;
  Game game(world, options);
  // Registered before Boot so that events sent during the start-up are counted too.
  game.ObserveAnalytics(summary.AnalyticsObserver());
  ASSERT_TRUE(game.Boot());
  // Taken away before the first frame is stepped, so the level flow finds no template when it
  // comes to Qa.
  testing::WithoutTemplate(world, MiniGameSystem::GameData::MiniGameTypes::StretchER);
  autoplay::Autoplay player(world, autoplay::AutoplaySettings{});
  long long frames = 0;
  // Gives up after 60 * 60 * 5 = 18000 frames, five minutes of game time; the assertion after the
  // loop then fails.
  for (; frames < 60 * 60 * 5 && summary.CompletedLevels() < 1; ++frames) {
    player.Step();
    game.Step(1.0f / 60.0f);
  }
  ASSERT_EQ(summary.CompletedLevels(), 1);
  // The summary reports what was saved, so the values are committed before its text is made.
  game.CommitSavedValues();

  const std::string text = summary.Text({RunEnd::Done, frames, "", ""}, dir.Path());
  EXPECT_NE(text.find("levels: 1 played, 1 won, 0 lost"), std::string::npos) << text;
  EXPECT_NE(text.find("BugTherapy"), std::string::npos) << text;
  EXPECT_NE(text.find("skipped, their mini-game is not built: 1 level: Qa (StretchER)"), std::string::npos) << text;
  // Skipping Qa moves the level from 0 to 1 and winning Aa moves it to 2, although only one level
  // was played.
  EXPECT_NE(text.find("saved: level 2, money"), std::string::npos) << "the skipped level and the won one" << text;
  EXPECT_NE(text.find("prefs.sqlite3, analytics.jsonl"), std::string::npos) << text;
  // Of these three endings only Done gives the shell a success code.
  EXPECT_EQ(ExitCodeOf(RunEnd::Done), 0);
  EXPECT_NE(ExitCodeOf(RunEnd::Capped), 0);
  EXPECT_NE(ExitCodeOf(RunEnd::Stalled), 0);
}

}  // namespace
}  // namespace clinic
