// The app boots the way the game does: the boot scene starts the services,
// the main scene waits for the remote-configuration answer, and the loading
// screen goes once the first level has started.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/Game.h"
#include "core/loading/LoadingScreenController.h"
#include "core/managers/GameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "services/OrvelleInitializer.h"

namespace clinic {
namespace {

namespace MGS = MiniGameSystem::Managers;

class BootDir {
 public:
  // The process id and the counter keep parallel test processes and successive cases apart. The
  // directory is only cleared, not created, so the case without a remote file boots with no
  // directory in place.
  BootDir() {
    static std::atomic<int> next{0};
    path = std::filesystem::temp_directory_path() /
           fmt::format("clinic-boot-test-{}-{}", static_cast<long>(::getpid()), next++);
    std::filesystem::remove_all(path);
  }
  ~BootDir() {
    // With an error_code a failed removal is ignored; the throwing form would end the process if
    // it threw from this destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

struct BootCase {
  const char* name;
  const char* remoteFile;  // nullptr: no file is written
  const char* firstLevelLine;
};

class BootSceneTest : public ::testing::TestWithParam<BootCase> {};

TEST_P(BootSceneTest, BootSceneStartsServicesThenTheMainSceneAndItsFirstLevel) {
  const BootCase& c = GetParam();
  BootDir dir;
  engine::LogCapture log;
  engine::World world;
  AppOptions options;
  options.dataDir = dir.path.string();
  options.remoteConfig = (dir.path / "remote-config.json").string();
  // ofstream does not create directories, so the directory has to be made before the file is
  // opened.
  if (c.remoteFile) {
    std::filesystem::create_directories(dir.path);
    std::ofstream(options.remoteConfig) << c.remoteFile;
  }
  Game game(world, options);
  ASSERT_TRUE(game.Boot());
  EXPECT_TRUE(log.Contains("OrvelleInitializer: starting the services"));
  EXPECT_FALSE(MGS::GameManager::Initialized()) << "the main scene waits for its activation";

  // At most 840 frames, 14 seconds of game time, so a start that never comes fails the assertion
  // below instead of hanging.
  for (int i = 0; i < 60 * 14 && !MGS::GameManager::Initialized(); ++i) game.Step(1.0f / 60.0f);
  ASSERT_TRUE(MGS::GameManager::Initialized());
  // This must hold for every case: a file that is absent or not JSON still counts as an answer,
  // and the main scene goes on with the built-in order.
  EXPECT_TRUE(Zembrio::Orvelle::OrvelleInitializer::IsRCFetched());
  EXPECT_TRUE(log.Contains(c.firstLevelLine)) << c.name;
}

// Only the file that carries a LevelOrder changes the first level. Its raw string keeps the JSON
// escapes, so the decoded value is "Ba","Aa" with the quotes included.
INSTANTIATE_TEST_SUITE_P(RemoteFiles, BootSceneTest,
                         ::testing::Values(BootCase{"built-in order", "{}", "LevelManager: loading level 0 (AHa)"},
                                           BootCase{"remote order", R"({"LevelOrder": "\"Ba\",\"Aa\""})",
                                                    "LevelManager: loading level 0 (Ba)"},
                                           BootCase{"missing file", nullptr, "LevelManager: loading level 0 (AHa)"},
                                           BootCase{"unreadable file", "not json",
                                                    "LevelManager: loading level 0 (AHa)"}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // gtest refuses spaces and hyphens in parameter names, so "built-in
                           // order" becomes built_in_order.
                           for (char& ch : name)
                             if (ch == ' ' || ch == '-') ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace clinic
