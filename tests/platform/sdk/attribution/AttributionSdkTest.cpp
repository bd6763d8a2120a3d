#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/engine/World.h"
#include "platform/sdk/JsonLinesFile.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "tests/platform/sdk/TempFiles.h"

namespace engine::sdk {
namespace {

TEST(AttributionSdk, EventsAreKeptAndWrittenAsTokenAndParameterLines) {
  sdk_test::TempDir dir;
  World world;
  auto& sdk = world.Get<AttributionSdk>();
  sdk.SetOutput(std::make_shared<JsonLinesFile>(dir / "attribution.jsonl"));
  world.StepSeconds(0.5, 0.25f);

  sdk.TrackEvent({"k2p9wd", {{"LevelIndex", "19"}, {"CT", "B"}}});
  sdk.TrackEvent({"u1x7aa", {}});

  EXPECT_EQ(sdk.Count("k2p9wd"), 1);
  EXPECT_EQ(sdk.Events()[0].Find("CT"), "B");
  const auto lines = sdk_test::ReadLines(dir / "attribution.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], R"({"t":0.5,"token":"k2p9wd","params":{"LevelIndex":"19","CT":"B"}})");
  EXPECT_EQ(lines[1], R"({"t":0.5,"token":"u1x7aa","params":{}})");
}

TEST(AttributionSdk, ScriptedFailureThrowsAndRecordsNothing) {
  World world;
  auto& sdk = world.Get<AttributionSdk>();
  sdk.FailEventsWith("sdk not started");
  EXPECT_THROW(sdk.TrackEvent({"k2p9wd", {}}), std::runtime_error);
  sdk.FailEventsWith("");
  sdk.TrackEvent({"k2p9wd", {}});
  EXPECT_EQ(sdk.Events().size(), 1u);
}

}  // namespace
}  // namespace engine::sdk
