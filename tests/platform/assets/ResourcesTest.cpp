/*
 * Checks how Resources::LoadText turns a path without extension into text, taking a text
 * registered in memory first, then a .json file, then a .txt file under a root folder. The fixture
 * builds a temporary tree and gives its Resources subfolder to the world's AssetRegistry; tests
 * then write files or register texts and ask for them. An absent resource gives nullopt in
 * silence, while a path or link leading out of the root gives nullopt and an error in the log.
 */
#include "platform/assets/Resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/AssetRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A data folder of its own per test, removed afterwards.
struct ResourcesFixture : ::testing::Test {
  fs::path base =
      fs::temp_directory_path() /
      fmt::format("clinic-resources-{}-{}", getpid(), ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // One level below base, so a test can put a file outside the resource folder and the destructor
  // still removes it.
  fs::path root = base / "Resources";
  World world;

  ResourcesFixture() {
    fs::create_directories(root / "InGameConsole");
    world.Get<AssetRegistry>().SetResourceRoot(root);
  }
  ~ResourcesFixture() override {
    // With an error_code remove_all reports failure instead of throwing, and an exception leaving
    // a destructor would end the test program.
    std::error_code ec;
    fs::remove_all(base, ec);
  }
  void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // test reads it.
    std::ofstream(file, std::ios::binary) << text;
  }
};

TEST_F(ResourcesFixture, ReadsJsonBeforeTextAndMemoryBeforeFiles) {
  Write(root / "InGameConsole/Config.txt", "from txt");
  EXPECT_EQ(Resources::LoadText("InGameConsole/Config"), "from txt");
  Write(root / "InGameConsole/Config.json", R"({"enabled": true})");
  EXPECT_EQ(Resources::LoadText("InGameConsole/Config"), R"({"enabled": true})");
  world.Get<AssetRegistry>().RegisterTextResource("InGameConsole/Config", "from memory");
  EXPECT_EQ(Resources::LoadText("InGameConsole/Config"), "from memory");

  // An empty file still exists: it gives an empty string, not nullopt.
  Write(root / "Empty.txt", "");
  EXPECT_EQ(Resources::LoadText("Empty"), "");
}

TEST_F(ResourcesFixture, AMissingResourceIsNothingAndNoError) {
  LogCapture capture;
  EXPECT_EQ(Resources::LoadText("InGameConsole/Missing"), std::nullopt);
  fs::create_directories(root / "Folder.json");
  EXPECT_EQ(Resources::LoadText("Folder"), std::nullopt) << "a directory is not a resource";
  EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(ResourcesFixture, PathsThatLeaveTheFolderAreRefused) {
  Write(base / "secret.txt", "secret");
  // Registered under the very path asked for, so the test fails if memory is searched before the
  // path is checked.
  world.Get<AssetRegistry>().RegisterTextResource("../secret", "planted");
  const std::vector<std::string> paths = {"../secret",
                                          "InGameConsole/../../secret",
                                          "/tmp/secret",
                                          "\\secret",
                                          "C:/secret",
                                          "InGameConsole\\..\\..\\secret",
                                          "./InGameConsole/Config",
                                          ""};
  for (const std::string& path : paths) {
    // A new capture for each path, so an error logged for an earlier one cannot satisfy the check.
    LogCapture capture;
    EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
    EXPECT_TRUE(capture.Contains(LogType::Error, "is not a path inside the resource folder")) << path;
  }
}

TEST_F(ResourcesFixture, ALinkOutOfTheFolderIsRefused) {
  Write(base / "secret.txt", "secret");
  // "Leak" is a harmless name by itself; the way out shows up when the link is resolved to
  // base/secret.txt.
  fs::create_symlink(base / "secret.txt", root / "Leak.txt");
  LogCapture capture;
  EXPECT_EQ(Resources::LoadText("Leak"), std::nullopt);
  EXPECT_TRUE(capture.Contains(LogType::Error, "resolves outside the resource folder"));
}

TEST(Resources, WithoutARootOnlyMemoryTextsAreFound) {
  World world;
  world.Get<AssetRegistry>().RegisterTextResource("Tuning/Wheel", "[1,2,3]");
  EXPECT_EQ(Resources::LoadText(world, "Tuning/Wheel"), "[1,2,3]");
  EXPECT_EQ(Resources::LoadText(world, "Tuning/Other"), std::nullopt);
}

}  // namespace
}  // namespace engine
