/*
 * Exercises the attribution SDK on its two sides: what it sends, and what it reports back. Tracked
 * events and ad revenues are kept in memory and also written as JSON lines to the output file.
 * Attribution changes and advertising id answers come through callbacks while the world steps
 * frames, so those tests set a value, step and then look at what was heard.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/World.h"
#include "platform/sdk/JsonLinesFile.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "tests/platform/sdk/TempFiles.h"

namespace engine::sdk {
namespace {

// Takes both arguments by value and moves them into the event, so callers can pass literals and
// braced lists without an extra copy.
AttributionEvent Event(std::string token, AttributionParameters callbackParameters = {}) {
  AttributionEvent event;
  event.token = std::move(token);
  event.callbackParameters = std::move(callbackParameters);
  return event;
}

TEST(AttributionSdk, EventsAreKeptAndWrittenAsTokenAndParameterLines) {
  sdk_test::TempDir dir;
  World world;
  auto& sdk = world.Get<AttributionSdk>();
  sdk.SetOutput(std::make_shared<JsonLinesFile>(dir / "attribution.jsonl"));
  // Two steps of 0.25 s give exactly the 0.5 that the lines below expect as their time.
  world.StepSeconds(0.5, 0.25f);

  sdk.TrackEvent(Event("k2p9wd", {{"LevelIndex", "19"}, {"CT", "B"}}));
  sdk.TrackEvent(Event("u1x7aa"));
  AttributionEvent paid = Event("r3v9qq");
  paid.SetRevenue(0.25, "USD");
  paid.AddPartnerParameter("net", "x");
  paid.transactionId = "t-1";
  sdk.TrackEvent(paid);
  // Ad revenue goes to a list separate from the events, but its line lands in the same file, after
  // the three event lines.
  sdk.TrackAdRevenue({"mediation", 0.0125, "USD", "netA", "unit-1", "Level"});

  EXPECT_EQ(sdk.Count("k2p9wd"), 1);
  EXPECT_EQ(sdk.Events()[0].Find("CT"), "B");
  EXPECT_EQ(sdk.Last("r3v9qq")->FindPartner("net"), "x");
  ASSERT_EQ(sdk.AdRevenues().size(), 1u);
  const auto lines = sdk_test::ReadLines(dir / "attribution.jsonl");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], R"({"t":0.5,"token":"k2p9wd","params":{"LevelIndex":"19","CT":"B"}})");
  EXPECT_EQ(lines[1], R"({"t":0.5,"token":"u1x7aa","params":{}})");
  // Partner parameters, revenue and transaction id are written only when set, unlike params, which
  // appears even when empty.
  EXPECT_EQ(lines[2], R"({"t":0.5,"token":"r3v9qq","params":{},"partner":{"net":"x"},"revenue":0.25,"currency":"USD",)"
                      R"("transactionId":"t-1"})");
  EXPECT_EQ(lines[3], R"({"t":0.5,"adRevenue":"mediation","revenue":0.0125,"currency":"USD","network":"netA",)"
                      R"("adUnit":"unit-1","placement":"Level"})");
}

TEST(AttributionSdk, ScriptedFailureThrowsAndRecordsNothing) {
  World world;
  auto& sdk = world.Get<AttributionSdk>();
  sdk.FailEventsWith("sdk not started");
  // The exception leaves TrackEvent before anything is kept, so after the repeated call just one
  // event exists.
  EXPECT_THROW(sdk.TrackEvent(Event("k2p9wd")), std::runtime_error);
  sdk.FailEventsWith("");
  sdk.TrackEvent(Event("k2p9wd"));
  EXPECT_EQ(sdk.Events().size(), 1u);
}

TEST(AttributionSdk, AttributionArrivesInTheFrameAfterTheStartAndAgainWhenItChanges) {
  World world;
  auto& sdk = world.Get<AttributionSdk>();
  std::vector<Attribution> heard;
  // Set before the start, the attribution is held until then. Start does not call back itself:
  // CurrentAttribution stays empty until the next step delivers it.
  sdk.SetAttribution({"trk001", "Organic", "dev-1"});
  AttributionConfig config;
  config.appToken = "app-token";
  config.attributionChanged = [&](const Attribution& a) { heard.push_back(a); };
  sdk.Start(config);
  EXPECT_FALSE(sdk.CurrentAttribution());

  world.Step(0.02f);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].trackerName, "Organic");
  EXPECT_EQ(sdk.CurrentAttribution(), heard[0]);

  // An equal value must not trigger a callback. Two calls fall in this frame, yet only the changed
  // one is heard, bringing the total from 1 to 2.
  sdk.SetAttribution({"trk001", "Organic", "dev-1"});  // the same: no change
  sdk.SetAttribution({"trk002", "Campaign A", "dev-1"});
  world.Step(0.02f);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].trackerToken, "trk002");
}

TEST(AttributionSdk, ASecondStartIsIgnoredAndADestroyedReceiverHearsNothing) {
  World world;
  auto& sdk = world.Get<AttributionSdk>();
  auto& receiverObject = world.CreateObject("sdk");
  auto& receiver = receiverObject.AddComponent<AttributionSdkBehaviour>();
  int calls = 0;
  AttributionConfig first;
  first.appToken = "first";
  first.attributionChanged = [&](const Attribution&) { ++calls; };
  // Ties the callback to a component; once its object is destroyed the callback must no longer
  // run, since it may use things that died with the object.
  sdk.Start(first, &receiver);
  AttributionConfig second;
  second.appToken = "second";
  sdk.Start(second);
  // The second Start replaces neither the configuration nor the receiver.
  EXPECT_EQ(sdk.Config()->appToken, "first");

  // The step after this completes the destruction before the attribution is set. The value is
  // still stored afterwards, although nobody is told.
  world.Destroy(&receiverObject);
  world.Step(0.02f);
  sdk.SetAttribution({"trk001", "Organic", "dev-1"});
  world.Step(0.02f);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(sdk.CurrentAttribution());
}

TEST(AttributionSdk, AdvertisingIdIsAnsweredOnTheNextFrameOrWhenReleased) {
  World world;
  auto& sdk = world.Get<AttributionSdk>();
  std::vector<std::string> answers;
  sdk.SetAdvertisingId("38400000-8cf0-11bd-b23e-10b96e40000d");
  sdk.RequestAdvertisingId([&](const std::string& id) { answers.push_back(id); });
  EXPECT_TRUE(answers.empty());
  world.Step(0.02f);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], "38400000-8cf0-11bd-b23e-10b96e40000d");

  sdk.HoldAdvertisingIdAnswers(true);
  sdk.RequestAdvertisingId([&](const std::string& id) { answers.push_back(id); });
  // While answers are held, passing frames do not release the request; it stays counted as
  // pending.
  world.StepFrames(3, 0.02f);
  EXPECT_EQ(sdk.PendingAdvertisingIdRequests(), 1);
  // The id is read when the answer is given, not when it was requested, so the waiting request
  // receives this newer value.
  sdk.SetAdvertisingId("00000000-0000-0000-0000-000000000000");
  sdk.HoldAdvertisingIdAnswers(false);
  world.Step(0.02f);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1], "00000000-0000-0000-0000-000000000000");
}

}  // namespace
}  // namespace engine::sdk
