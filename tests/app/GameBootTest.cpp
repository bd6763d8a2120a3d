// The app's real start-up in a test world: the data directory, the main scene
// and its data, the level flow without mini-game templates, durable progress.
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/DataDirectoryLock.h"
#include "app/Game.h"
#include "app/MainScene.h"
#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "core/gamedata/GameDataManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/LevelManager.h"
#include "core/managers/SessionData.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqlitePrefBackend.h"
#include "services/sessions/IOSATTConversionManager.h"
#include "services/sessions/SessionCounter.h"
#include "tests/support/TestMiniGame.h"
#include "tests/support/WithoutTemplate.h"

namespace clinic {
namespace {

namespace GD = MiniGameSystem::GameData;
namespace MGS = MiniGameSystem::Managers;

// A fresh data directory, removed afterwards.
class TempDir {
 public:
  // The path is chosen and cleared but not created, so that the boot has to make the directory
  // itself. The process id and the counter keep names apart between test processes and within one.
  TempDir() {
    static std::atomic<int> next{0};
    _path = std::filesystem::temp_directory_path() /
            fmt::format("clinic-app-test-{}-{}", static_cast<long>(::getpid()), next++);
    std::filesystem::remove_all(_path);
  }
  ~TempDir() {
    // With an error_code a failed removal is ignored; the throwing form would end the process if
    // it threw from this destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
};

// Filled in by hand and not through ParseOptions, so the options other than dataDir keep the
// defaults of AppOptions.
AppOptions OptionsFor(const TempDir& dir) {
  AppOptions options;
  options.dataDir = dir.path().string();
  return options;
}

// Steps frames until the managers have started (the remote-configuration result is known).
void StepUntilStarted(Game& game) {
  // Waits at most 600 frames, ten seconds of game time. A failed ASSERT returns only from this
  // helper; the calling test still carries on with its next line.
  for (int i = 0; i < 600 && !MGS::GameManager::Initialized(); ++i) game.Step(1.0f / 60.0f);
  ASSERT_TRUE(MGS::GameManager::Initialized());
}

// A file that cannot be opened gives an empty text, so it shows up as a failed search in the
// caller and not as an exception.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(GameBootTest, AFreshDataDirectoryBootsTheMainSceneAndPlaysTheFirstLevel) {
  TempDir dir;
  // Declared first so that it is already listening when the game is made and still there while the
  // game and the world are torn down.
  engine::LogCapture log;
  engine::World world;
  Game game(world, OptionsFor(dir));
  ASSERT_TRUE(game.Boot());
  for (int i = 0; i < 30; ++i) game.Step(1.0f / 60.0f);

  EXPECT_TRUE(MGS::GameManager::Initialized());
  EXPECT_TRUE(log.Contains("LevelManager: loading level 0 (AHa)")) << "the built-in order starts with AHa";
  EXPECT_FALSE(log.Contains(engine::LogType::Exception, "Address of minigame is not valid"));
  ASSERT_TRUE(MGS::LevelManager::HasSession());
  EXPECT_EQ(MGS::LevelManager::Session()->CurrentLevelIndex(), 0) << "HedgehogAttack is built";
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.sqlite3"));
}

// The first run saves level 1, and the second reads it back in a new world whose template for that
// level has been taken away.
TEST(GameBootTest, ASavedLevelWithoutATemplateIsSkippedToTheNextLevelWithOne) {
  TempDir dir;
  {
    // The inner scope destroys the first game before the second boots. A running game holds the
    // directory's lock, so an overlap would make the second Boot fail.
    engine::World world;
    Game game(world, OptionsFor(dir));
    ASSERT_TRUE(game.Boot());
    StepUntilStarted(game);
    MGS::GameDataManager::GameData()->SetCurrentLevel(1);  // "Sa" of the built-in order
    // Saved values are committed with a frame, so one step follows the change before the game is
    // torn down.
    game.Step(1.0f / 60.0f);
  }
  engine::LogCapture log;
  engine::World world;
  Game game(world, OptionsFor(dir));
  ASSERT_TRUE(game.Boot());
  // Done before the first frame is stepped, so the saved level, TonsilRemover's Sa, has no
  // template by the time it is loaded.
  testing::WithoutTemplate(world, MiniGameSystem::GameData::MiniGameTypes::TonsilRemover);
  for (int i = 0; i < 30; ++i) game.Step(1.0f / 60.0f);

  EXPECT_TRUE(log.Contains("LevelManager: loading level 1 (Sa)"));
  EXPECT_TRUE(log.Contains(engine::LogType::Exception, "Address of minigame is not valid"));
  EXPECT_EQ(log.Count("has a playable mini-game"), 0);
  ASSERT_TRUE(MGS::LevelManager::HasSession());
  // The built-in order goes on to the next level, EKGTest's "Pa" at index 2.
  EXPECT_EQ(MGS::LevelManager::Session()->CurrentLevelIndex(), 2);
  // The skip must leave an event in the analytics file as well as a line in the log.
  EXPECT_NE(ReadFile(dir.path() / "analytics.jsonl").find(R"("event":"ZB_MGS_NoMinigame_Exception")"),
            std::string::npos);
}

TEST(GameBootTest, ASecondBootWithTheSameDirectoryReadsTheSavedValuesBack) {
  TempDir dir;
  {
    engine::World world;
    Game game(world, OptionsFor(dir));
    ASSERT_TRUE(game.Boot());
    StepUntilStarted(game);
    MGS::GameDataManager* data = MGS::GameManager::GameDataManager();
    ASSERT_NE(data, nullptr);
    // The chest's 50 is added to a fresh score of zero, so 50 is the value expected in the store
    // below and from Score() after the second boot.
    data->OnChestOpened(50, false, true);
    MGS::GameDataManager::GameData()->SetCurrentLevel(7);
    game.Step(1.0f / 60.0f);
    // Committed with the frame, not only at the end of the run.
    const engine::PrefMap stored = engine::SqlitePrefBackend(dir.path() / "prefs.sqlite3").Load();
    // The values were read through a separate backend on the same file while the first game is
    // still running, so they must have reached the database and not just memory. The key is
    // asserted first because at() throws when it is absent.
    ASSERT_TRUE(stored.contains("__SCORESAVEKEY__"));
    EXPECT_EQ(stored.at("__SCORESAVEKEY__"), engine::PrefValue(50));
  }
  engine::LogCapture log;
  engine::World world;
  Game game(world, OptionsFor(dir));
  ASSERT_TRUE(game.Boot());
  StepUntilStarted(game);
  EXPECT_EQ(MGS::GameDataManager::Score(), 50);
  EXPECT_EQ(MGS::GameDataManager::CurrentLevel(), 7);
  // The text stops at the bracket so that the check depends on the saved index and not on which
  // identifier the built-in order has there.
  EXPECT_TRUE(log.Contains("LevelManager: loading level 7 ("));
}

TEST(GameBootTest, ARegisteredTemplateIsPlayedThroughTheRealStartUp) {
  TempDir dir;
  engine::World world;
  const GD::MiniGameTypes kind = GD::MiniGameTypes::HedgehogAttack;  // plays AHa, first of the built-in order
  // Guards the choice of kind: if its letters were not those of AHa, the first level would never
  // ask for the template registered below.
  ASSERT_EQ(GD::GameLetterOf(kind), "AH");
  // The address is "MiniGames/" followed by the kind's name, and the template is in the registry
  // before the game is made, as one that ships with the game would be.
  testing::RegisterTestMiniGame(world.Get<engine::AssetRegistry>(), "MiniGames/" + std::string(GD::ToString(kind)));
  Game game(world, OptionsFor(dir));
  ASSERT_TRUE(game.Boot());
  for (int i = 0; i < 30; ++i) game.Step(1.0f / 60.0f);

  ASSERT_TRUE(MGS::LevelManager::HasSession());
  EXPECT_EQ(MGS::LevelManager::Session()->CurrentLevelID(), GD::LevelIDs::AHa);
  // A session alone would not prove much, since levels without a template are skipped to one that
  // has it; the prefab shows that this level's own template was loaded.
  EXPECT_NE(MGS::LevelManager::Session()->MiniGameManagerPrefab(), nullptr);
}

TEST(GameBootTest, AnUnusableDataDirectoryIsReportedAndNothingBoots) {
  TempDir dir;
  std::filesystem::create_directories(dir.path());
  // A regular file sits where the data directory should be, so the directory cannot be created.
  std::ofstream(dir.path() / "file") << "not a directory";
  engine::LogCapture log;
  engine::World world;
  AppOptions options;
  options.dataDir = (dir.path() / "file").string();
  Game game(world, options);
  EXPECT_FALSE(game.Boot());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "cannot be made"));
  // The failure has to come before the main scene is set up, so no manager may exist afterwards.
  EXPECT_EQ(MGS::GameManager::Instance(), nullptr);
}

// Two instances on one directory: the first one's full save overwrote the
// second one's progress, and the level went back from 917 to 779.
TEST(GameBootTest, ASecondInstanceOnTheSameDataDirectoryRefusesToStart) {
  TempDir dir;
  std::filesystem::create_directories(dir.path());
  std::string why;
  // The test takes the lock itself and so plays the other instance within one process. That is why
  // the refusal below is expected to name this process's own id.
  std::optional<DataDirectoryLock> other = DataDirectoryLock::Take(dir.path(), why);
  ASSERT_TRUE(other.has_value()) << why;
  {
    // This scope ends the refused game and its world before the lock is released and a new game is
    // tried.
    engine::LogCapture log;
    engine::World world;
    Game game(world, OptionsFor(dir));
    EXPECT_FALSE(game.Boot());
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             fmt::format("the data directory {} is in use by another instance of the game (process {})",
                                         dir.path().string(), ::getpid())));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.sqlite3")) << "nothing of the directory is touched";
  }
  // Destroying the lock object releases the directory, so the next Boot can succeed without any
  // file being removed by hand.
  other.reset();
  engine::LogCapture log;
  engine::World world;
  Game game(world, OptionsFor(dir));
  EXPECT_TRUE(game.Boot()) << "the lock goes with its holder";
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "clinic: data directory " + dir.path().string()));
  EXPECT_FALSE(DataDirectoryLock::Take(dir.path(), why).has_value()) << "and the running game holds it";
}

// A symlink at the lock's name in a shared directory had its target truncated
// and overwritten with "process N".
TEST(GameBootTest, ASymlinkAtTheLockIsNotWrittenThroughAndTheGameRefusesToStart) {
  TempDir dir;
  std::filesystem::create_directories(dir.path());
  const std::filesystem::path victim = dir.path() / "victim";
  std::ofstream(victim) << "keep me";
  // The link bears the lock's own file name and leads to a file with known content, so a write
  // through it would show when that content is read back.
  std::filesystem::create_symlink(victim, dir.path() / DataDirectoryLock::FileName);
  engine::LogCapture log;
  std::string why;
  EXPECT_FALSE(DataDirectoryLock::Take(dir.path(), why).has_value());
  EXPECT_NE(why.find("it is a symbolic link"), std::string::npos) << why;
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
}

// Same seed, same inputs: the same analytics, bit for bit.
TEST(GameBootTest, TheLevelFlowIsDeterministic) {
  // Each run gets its own world with seed 7 and its own directory, so neither saved progress nor
  // random state carries over from the first to the second.
  auto run = [](const TempDir& dir) {
    engine::World world(engine::WorldOptions{7});
    Game game(world, OptionsFor(dir));
    EXPECT_TRUE(game.Boot());
    for (int i = 0; i < 120; ++i) game.Step(1.0f / 60.0f);
    return ReadFile(dir.path() / "analytics.jsonl");
  };
  TempDir first, second;
  const std::string a = run(first);
  // Without this check two runs that both wrote nothing would compare equal and pass.
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, run(second));
}

// The wall clock of --start-time moves with the frames, whatever the system's
// clock says: the install date saved is the start's, a second later is a second of frames.
TEST(GameBootTest, AStartTimeIsTheWallClockAtTheFirstFrameAndMovesWithTheFrames) {
  TempDir dir;
  engine::World world;
  AppOptions options = OptionsFor(dir);
  // Parsing gives an optional, which the next line asserts because the checks below dereference
  // it.
  options.startTime = ParseStartTime("2026-03-04T05:06:07Z");
  ASSERT_TRUE(options.startTime);
  Game game(world, options);
  ASSERT_TRUE(game.Boot());
  for (int i = 0; i < 60; ++i) game.Step(1.0f / 60.0f);
  // floor drops the fraction, so the sixty steps must add up to at least one second and less than
  // two. The float 1.0f / 60.0f lies slightly above a sixtieth, which keeps the sum from falling
  // just short.
  EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(world.UtcNow() - *options.startTime).count(), 1);
  // The saved date must equal the start time itself, not the time reached after the sixty frames.
  EXPECT_EQ(engine::Preferences::GetString(Zembrio::Orvelle::IOSATTConversionManager::INSTALL_DATE_KEY),
            Zembrio::Orvelle::FormatUtcDateTime(*options.startTime));
}

TEST(MainSceneDataTest, HasALevelForEveryIdentifierWhoseLetterNamesAKind) {
  const MGS::LevelDataList list = BuildLevelDataList();
  EXPECT_EQ(list.Levels.size(), static_cast<std::size_t>(GD::LevelIDsCount - 1)) << "ATz names no kind";
  for (const MGS::LevelData& level : list.Levels) {
    SCOPED_TRACE(level.LevelName());
    // The kind and the variant stored in an entry must agree with its identifier. The last letter
    // gives the variant, counted from zero: ABb is variant 1 of HospitalBed and ASc is variant 2
    // of LabColorSort.
    EXPECT_EQ(GD::GameLetterOf(level.MiniGameType()), GD::GameLetterOf(level.LevelID()));
    EXPECT_EQ(level.MiniGameLevel(), GD::VariantIndexOf(level.LevelID()));
  }
  // An identifier that is not in the list gives a default LevelData, so the lookup itself never
  // fails the test.
  auto find = [&](GD::LevelIDs id) {
    for (const MGS::LevelData& level : list.Levels)
      if (level.LevelID() == id) return level;
    return MGS::LevelData();
  };
  EXPECT_EQ(find(GD::LevelIDs::ABb).MiniGameType(), GD::MiniGameTypes::HospitalBed);
  EXPECT_EQ(find(GD::LevelIDs::ABb).MiniGameLevel(), 1);
  EXPECT_EQ(find(GD::LevelIDs::ASc).MiniGameType(), GD::MiniGameTypes::LabColorSort);
  EXPECT_EQ(find(GD::LevelIDs::ASc).MiniGameLevel(), 2);
}

TEST(MainSceneDataTest, TemplateListsNameOnlyRegisteredTemplates) {
  engine::World world;
  auto& assets = world.Get<engine::AssetRegistry>();
  // SunBurn is the one mini-game registered in this world, so its slot is the only one that may
  // hold a valid key.
  testing::RegisterTestMiniGame(assets, "MiniGames/SunBurn");
  const MainSceneData data = DefaultMainSceneData();
  RegisterMainSceneAssets(world, data);
  auto handle = assets.LoadAssetAsync<MGS::MiniGamesPrefabList>(data.miniGamesListAddress);
  // The load is asynchronous, so a frame is stepped before the result is read.
  world.Step(1.0f / 60.0f);
  ASSERT_TRUE(handle->Result());
  const auto& references = handle->Result()->MiniGamePrefabs;
  // The list is indexed by the value of the kind. Kinds without a template keep their slot with an
  // invalid key, so the size stays the full count and positions do not shift.
  ASSERT_EQ(references.size(), static_cast<std::size_t>(GD::MiniGameTypesCount));
  for (std::size_t i = 0; i < references.size(); ++i)
    EXPECT_EQ(references[i].RuntimeKeyIsValid(), i == static_cast<std::size_t>(GD::MiniGameTypes::SunBurn)) << i;
  // An exact count, so adding or removing a clip in the default data means changing this number
  // too.
  EXPECT_EQ(data.sounds->AudioClips.size(), 22u);
}

}  // namespace
}  // namespace clinic
