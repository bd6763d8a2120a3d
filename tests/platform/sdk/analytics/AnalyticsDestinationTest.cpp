/*
 * Checks how analytics events become JSON lines, first as the returned JSON object and then
 * through files on disk. Several destinations can share one JsonLinesFile, each marking its lines
 * with its own name, and the time comes from the current world. A file that cannot be opened must
 * cost one log message and no failure in the caller.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdk/JsonLinesFile.h"
#include "platform/sdk/analytics/AnalyticsDestination.h"
#include "tests/platform/sdk/TempFiles.h"

namespace engine::sdk {
namespace {

TEST(AnalyticsJsonLines, LineKeepsItsFieldOrderAndEachValuesType) {
  // The float 1.1f widened plainly to double would print as 1.100000023841858, so the expected 1.1
  // shows that floats get their own short form. Big does not fit in 32 bits.
  const AnalyticsEventParameters parameters{
      {"LevelIndex", 12}, {"Big", 5000000000LL}, {"Ratio", 1.1f},
      {"Exact", 0.25},    {"Won", true},         {"LevelTag", std::string("Ba")},
  };
  EXPECT_EQ(JsonLinesAnalyticsDestination::Line(2.5, "Cloud", "GD_LevelComplete", parameters).dump(),
            R"({"t":2.5,"dest":"Cloud","event":"GD_LevelComplete","params":)"
            R"({"LevelIndex":12,"Big":5000000000,"Ratio":1.1,"Exact":0.25,"Won":true,"LevelTag":"Ba"}})");
  EXPECT_EQ(JsonLinesAnalyticsDestination::Line(0, "Design", "GD_Start", {}).dump(),
            R"({"t":0.0,"dest":"Design","event":"GD_Start","params":{}})");
}

TEST(AnalyticsJsonLines, DestinationsSharingAFileAppendOneLinePerEventAtTheWorldsTime) {
  sdk_test::TempDir dir;
  const auto path = dir / "data" / "analytics.jsonl";  // the directory is created
  {
    World world;
    auto file = std::make_shared<JsonLinesFile>(path);
    JsonLinesAnalyticsDestination design(file, "Design");
    JsonLinesAnalyticsDestination cloud(file, "Cloud");
    // Four steps of 0.25 s add up to exactly 1.0 in binary, so the time can be compared directly.
    world.StepSeconds(1.0, 0.25f);
    design.LogEvent("UI_Button_SoundON", {});
    cloud.LogEvent("UI_Button_SoundON", {{"LevelIndex", 3}});
  }
  {
    // A second run appends.
    auto file = std::make_shared<JsonLinesFile>(path);
    // The first world is gone by now, so this line gets the time 0, and the two earlier lines must
    // survive the reopening.
    JsonLinesAnalyticsDestination(file, "AppEvents").LogEvent("GD_Start", {});
  }
  const auto lines = sdk_test::ReadLines(path);
  ASSERT_EQ(lines.size(), 3u);
  const auto first = nlohmann::json::parse(lines[0]);
  EXPECT_DOUBLE_EQ(first["t"].get<double>(), 1.0);
  EXPECT_EQ(first["dest"], "Design");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["params"]["LevelIndex"], 3);
  EXPECT_EQ(nlohmann::json::parse(lines[2])["t"], 0.0) << "no world: no time";
}

TEST(AnalyticsJsonLines, UnwritableFileLogsOnceAndDropsLines) {
  sdk_test::TempDir dir;
  // An ordinary file stands where the path needs a directory, so opening anything below it must
  // fail. Both events try to write, yet the message appears once.
  sdk_test::WriteFile(dir / "blocker", "");
  LogCapture log;
  auto file = std::make_shared<JsonLinesFile>(dir / "blocker" / "analytics.jsonl");
  JsonLinesAnalyticsDestination destination(file, "Cloud");
  destination.LogEvent("A", {});
  destination.LogEvent("B", {});
  EXPECT_FALSE(file->IsOpen());
  EXPECT_EQ(log.Count("Cannot open"), 1);
  EXPECT_EQ(log.Count("failed; its lines are dropped"), 0);
}

}  // namespace
}  // namespace engine::sdk
