// The data directory may be shared or tampered with: its files are read and
// written only as regular files of its own, never through a symlink, and never
// read past a cap.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/OwnFile.h"
#include "platform/engine/World.h"
#include "platform/sdk/JsonLinesFile.h"
#include "platform/sdk/cloud/CrashReporter.h"
#include "platform/sdk/remoteconfig/RemoteConfigService.h"
#include "tests/platform/sdk/TempFiles.h"

namespace engine::sdk {
namespace {

namespace fs = std::filesystem;

// Something foreign put at a file's name.
struct Foreign {
  // Becomes part of the test's name, so it must be unique and made of letters and digits. One test
  // also compares it to recognise the directory case.
  const char* name;
  // Puts the foreign thing at the first path; the victim matters only to the case that links to
  // it.
  std::function<void(const fs::path& at, const fs::path& victim)> make;
};

// Each entry would hurt a careless open in its own way: a link leads writes to another file,
// /dev/zero never ends, and opening a fifo to read can block until a writer comes.
const Foreign ForeignThings[] = {
    {"SymlinkToAFile", [](const fs::path& at, const fs::path& victim) { fs::create_symlink(victim, at); }},
    {"SymlinkToDevZero", [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/zero", at); }},
    {"Fifo", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
    {"Directory", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
};

class ForeignFileTest : public ::testing::TestWithParam<Foreign> {
 protected:
  // The victim is written before the link is made, so that a write through the link would change
  // known content.
  void SetUp() override {
    sdk_test::WriteFile(victim, "keep me");
    GetParam().make(dir / "file", victim);
  }
  // Runs after every case, so each test in this fixture also proves that the victim was left
  // alone.
  void TearDown() override {
    EXPECT_EQ(sdk_test::ReadFile(victim), "keep me") << "what a symlink points at is never written";
  }

  // The directory must be declared before the victim, whose path is built from it.
  sdk_test::TempDir dir;
  fs::path victim = dir / "victim";
  LogCapture log;
};

TEST_P(ForeignFileTest, IsNeitherReadNorWrittenThrough) {
  std::string why;
  // The cap is far above the victim's few bytes, so the refusal cannot be due to size.
  EXPECT_FALSE(ReadOwnFile(dir / "file", 1 << 20, why).has_value());
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(OwnFile::Open(dir / "file", OwnFile::Mode::Append, why).IsOpen());
  EXPECT_FALSE(OwnFile::Open(dir / "file", OwnFile::Mode::ReadWrite, why).IsOpen());

  JsonLinesFile lines(dir / "file");
  // Writing to a file that could not be opened returns normally; the failure shows only in IsOpen
  // and in the log.
  lines.WriteLine({{"event", "GD_Start"}});
  EXPECT_FALSE(lines.IsOpen());
  EXPECT_TRUE(log.Contains(LogType::Error, "Cannot open"));
}

TEST_P(ForeignFileTest, AsTheRemoteCacheIsIgnoredAndReplacedByTheNextWrite) {
  World world;
  RemoteConfigService service(world);
  EXPECT_FALSE(service.SetCacheFile(dir / "file")) << "and the start goes on";
  EXPECT_TRUE(service.Activated().empty());
  if (std::string(GetParam().name) == "Directory") return;  // a directory is not renamed over
  ASSERT_TRUE(RemoteConfigService::WriteValuesFile(dir / "file", {{"Gap", "3"}}));
  // symlink_status looks at the name itself. A plain status would follow a link and report its
  // target as regular.
  EXPECT_EQ(fs::symlink_status(dir / "file").type(), fs::file_type::regular);
  EXPECT_EQ(RemoteConfigService::ReadValuesFile(dir / "file", Links::Refuse), (RemoteValues{{"Gap", "3"}}));
}

INSTANTIATE_TEST_SUITE_P(Foreign, ForeignFileTest, ::testing::ValuesIn(ForeignThings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OwnFileTest, AFileNamedOnTheCommandLineMayBeASymlinkButNotADevice) {
  sdk_test::TempDir dir;
  sdk_test::WriteFile(dir / "settings.json", "{}");
  fs::create_symlink(dir / "settings.json", dir / "link.json");
  fs::create_symlink("/dev/zero", dir / "zero.json");
  std::string why;
  // Following links only lifts the ban on the link itself; what it leads to must still be a
  // regular file, which /dev/zero is not.
  EXPECT_EQ(ReadOwnFile(dir / "link.json", 16, why, Links::Follow), "{}");
  EXPECT_FALSE(ReadOwnFile(dir / "zero.json", 16, why, Links::Follow).has_value());
  EXPECT_EQ(why, "it is not a regular file");
}

TEST(OwnFileTest, ReadsUpToItsCapAndRefusesMore) {
  sdk_test::TempDir dir;
  sdk_test::WriteFile(dir / "f", std::string(100, 'x'));
  std::string why;
  // The cap is inclusive: 100 bytes pass at 100. At 99 the read is refused as a whole, not cut
  // short.
  EXPECT_EQ(ReadOwnFile(dir / "f", 100, why).value_or("").size(), 100u);
  EXPECT_FALSE(ReadOwnFile(dir / "f", 99, why).has_value());
  EXPECT_EQ(why, "it is larger than 99 bytes");
}

TEST(OwnFileTest, AReplacedFileLeavesNoTemporaryAndIgnoresAFixedTemporaryName) {
  sdk_test::TempDir dir;
  sdk_test::WriteFile(dir / "victim", "keep me");
  // Where an older writer put its temporary: a symlink there is never followed.
  fs::create_symlink(dir / "victim", dir / "remote-config-cache.json.tmp");
  ASSERT_TRUE(RemoteConfigService::WriteValuesFile(dir / "remote-config-cache.json", {{"Gap", "3"}}));
  EXPECT_EQ(sdk_test::ReadFile(dir / "victim"), "keep me");
  // A temporary left behind by the write would make this four.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.Path())) ++entries;
  EXPECT_EQ(entries, 3) << "the cache, the victim and the foreign symlink";
}

TEST(JsonLinesFileTest, ATornLastLineIsEndedBeforeTheNextRunWrites) {
  sdk_test::TempDir dir;
  // The second record breaks off without a newline, as after a run that died while writing.
  sdk_test::WriteFile(dir / "analytics.jsonl", "{\"event\":\"A\"}\n{\"event\":\"B\",\"par");
  {
    // The block closes the file before it is read back.
    JsonLinesFile file(dir / "analytics.jsonl");
    file.WriteLine({{"event", "C"}});
  }
  const auto lines = sdk_test::ReadLines(dir / "analytics.jsonl");
  // The first record, the torn one and the new one. Without the added line end, the new record
  // would be glued to the torn text and there would be two.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "C") << "the new record stands on its own line";
}

TEST(CrashLogTest, ASymlinkedCrashLogIsNotWrittenThrough) {
  sdk_test::TempDir dir;
  sdk_test::WriteFile(dir / "victim", "keep me");
  fs::create_symlink(dir / "victim", dir / "crash.log");
  LogCapture log;
  {
    // The world ends before the checks, so anything written while it shuts down is covered too.
    // The log capture outlives it.
    World world;
    CrashReporter::Current().SetLogFile(dir / "crash.log");
    // Logging an exception must still work after the log file was refused.
    CrashReporter::Current().LogException("boom");
  }
  EXPECT_EQ(sdk_test::ReadFile(dir / "victim"), "keep me");
  EXPECT_TRUE(log.Contains(LogType::Error, "Crash reporting cannot open"));
}

}  // namespace
}  // namespace engine::sdk
