/*
 * These tests drive RemoteConfigService from raw JSON text to the activated snapshot. Parsing and
 * the cache file are checked through static calls or worlds of their own; the fetch tests use a
 * fixture that chains an activation to each fetch and records both answers. Answers come from a
 * queue, a file or a local HTTP server, and arrive only while the world is stepped. A fetched set
 * of values stays invisible until its activation has answered. Log lines are checked as well,
 * since they are how a refused input is told.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <fmt/format.h>
#include <optional>
#include <thread>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdk/remoteconfig/HttpGet.h"
#include "platform/sdk/remoteconfig/RemoteConfigService.h"
#include "tests/platform/sdk/TempFiles.h"
#include "tests/platform/sdk/http/LocalHttpServer.h"

namespace engine::sdk {
namespace {

// An empty expected means the text is refused as a whole, which differs from RemoteValues{}, an
// accepted object without entries.
struct ParseCase {
  const char* name;
  const char* json;
  std::optional<RemoteValues> expected;
};

// clang-format off
const ParseCase kParseCases[] = {
    {"strings stay as they are", R"({"LevelOrder": "\"Aa\",\"Ba\"", "Empty": ""})",
     RemoteValues{{"LevelOrder", "\"Aa\",\"Ba\""}, {"Empty", ""}}},
    {"numbers and booleans become their JSON text", R"({"Gap": 5, "Ratio": 0.5, "On": true})",
     RemoteValues{{"Gap", "5"}, {"Ratio", "0.5"}, {"On", "true"}}},
    {"an empty object has no values", "{}", RemoteValues{}},
    {"truncated JSON", R"({"Gap": )", std::nullopt},
    {"not JSON at all", "LevelOrder=Aa", std::nullopt},
    {"an array instead of an object", R"(["Gap", 5])", std::nullopt},
    {"a bare string", R"("Gap")", std::nullopt},
};
// clang-format on

std::string Nested(int depth, std::string_view inner) {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(inner) +
         std::string(static_cast<std::size_t>(depth), ']');
}

// Values with no plain text form cost only their own key, and the rest of the object survives.
// "Long" is a 1 with 400 zeros, which is past the range of a double just like 1e400, while 1e-400
// underflows to zero and is kept as "0.0". The quoted "1e400" is a string and is never read as a
// number.
TEST(RemoteConfigValues, NullListsAndObjectsAreLeftOutKeyByKeyWithALogLine) {
  LogCapture log;
  const auto parsed = RemoteConfigService::ParseValues(
      R"({"Gap": "30", "Off": null, "List": [1, "a"], "Map": {"k": 1}, "Huge": 1e400, "Long": 1)" +
          std::string(400, '0') + R"(, "Tiny": 1e-400, "Text": "1e400", "LevelOrder": )" + Nested(20, "\"Aa\"") + "}",
      "test");
  // A number too large for a double costs only its own key, as a null does.
  EXPECT_EQ(parsed, (RemoteValues{{"Gap", "30"}, {"Tiny", "0.0"}, {"Text", "1e400"}}));
  for (const char* key : {"Off", "List", "Map", "Huge", "Long", "LevelOrder"})
    EXPECT_TRUE(log.Contains(LogType::Error, fmt::format("the value of \"{}\" is not a string", key))) << key;
}

// Remote keys reached the log raw: escapes that drive a terminal, and a key of a megabyte.
TEST(RemoteConfigValues, AKeyLeftOutIsLoggedEscapedAndShort) {
  // The key is written with JSON escapes, so the parser turns it into a real escape character and
  // carriage return. The log must show those as \x1b and \x0d, and cut the 1,048,576 letters that
  // follow to keep the line under 300 characters.
  LogCapture log;
  const std::string key = "\\u001b[2J\\r" + std::string(1 << 20, 'k');
  EXPECT_EQ(RemoteConfigService::ParseValues("{\"" + key + "\": null}", "test"), RemoteValues{});
  ASSERT_EQ(log.Entries().size(), 1u);
  const std::string line = log.Entries().front().message;
  EXPECT_LT(line.size(), 300u);
  EXPECT_NE(line.find("\\x1b[2J\\x0d"), std::string::npos) << line;
}

// 100,000 levels deep took the stack in the recursive dump of the value at every start.
TEST(RemoteConfigValues, DeeplyNestedTextIsRefusedWhole) {
  // The three shapes are a deep value under a key, the same with its closing brace gone, and a
  // deep array at the top. All give the nesting message, so the depth is what stops them, even
  // where the text would also be refused as incomplete or as no object.
  for (const std::string& json : {R"({"LevelOrder": )" + Nested(100000, "") + "}",
                                  R"({"LevelOrder": )" + Nested(100000, ""),  // truncated as well
                                  Nested(100000, "")}) {
    LogCapture log;
    EXPECT_EQ(RemoteConfigService::ParseValues(json, "test"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogType::Error, "nests deeper than")) << json.size();
  }
}

TEST(RemoteConfigValues, FileTextParsesToKeyAndTextOrIsRefusedWithALogLine) {
  for (const auto& c : kParseCases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    const auto parsed = RemoteConfigService::ParseValues(c.json, "test");
    EXPECT_EQ(parsed, c.expected);
    // The log line must appear exactly when the text is refused, so an accepted text that logs an
    // error fails as well.
    EXPECT_EQ(log.Contains(LogType::Error, "Remote configuration test"), !c.expected.has_value());
  }
}

class RemoteConfigServiceTest : public ::testing::Test {
 protected:
  World world;
  LogCapture log;
  RemoteConfigService& service = world.Get<RemoteConfigService>();

  // The members stay empty until their callback runs, so "not answered yet" and "answered false"
  // can be told apart.
  struct Attempt {
    std::optional<bool> fetched;
    std::optional<bool> completed;
    std::optional<bool> activated;
  };

  // Steps frames, letting real time pass for worker threads, until the attempt
  // has its activation answer (or its fetch failed without one coming), or 5 s.
  void WaitForAnswer(const Attempt& attempt) {
    // Only the activation's answer or the deadline ends the wait. The short sleeps give a worker
    // thread real time, since stepping simulated frames alone could race through before a response
    // arrives. The two frames at the end let a surplus callback show itself.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!attempt.completed && std::chrono::steady_clock::now() < until) {
      world.Step(0.02f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    world.StepFrames(2, 0.02f);
  }

  // A fetch followed by an activation once the fetch answers, as the client does it.
  Attempt& FetchThenActivate() {
    // The callbacks keep a reference to this element and run in later frames. The activation is
    // asked for even when the fetch failed, because its own answer then tells a missing network
    // from an error.
    auto& attempt = _attempts.emplace_back();
    service.FetchAsync([this, &attempt](bool fetched) {
      attempt.fetched = fetched;
      service.ActivateAsync([&attempt](bool completed, bool activated) {
        attempt.completed = completed;
        attempt.activated = activated;
      });
    });
    return attempt;
  }

 private:
  // A deque, because adding at its end leaves references to earlier elements valid; a vector could
  // move them under callbacks still waiting.
  std::deque<Attempt> _attempts;
};

TEST(RemoteConfigCache, ActivatedSnapshotIsKeptInTheCacheFileBetweenRuns) {
  sdk_test::TempDir dir;
  const auto cache = dir / "remote-config-cache.json";
  {
    // The first world plays the first run of the program and is destroyed before the second opens
    // the same file, so what the second finds can only have come through the cache.
    World first;
    auto& run = first.Get<RemoteConfigService>();
    EXPECT_TRUE(run.SetCacheFile(cache)) << "no file yet is a first run";
    EXPECT_TRUE(run.Activated().empty());
    run.QueueFetchAnswer({FetchOutcome::Success, {{"Gap", "9"}, {"ConfigID", "B"}}, 0});
    run.FetchAsync([&run](bool) { run.ActivateAsync(nullptr); });
    first.StepFrames(3, 0.02f);
    // Attempts that bring nothing leave the file as it is.
    run.QueueFetchAnswer({FetchOutcome::NoNetwork, {}, 0});
    // Queued answers are used up one per fetch, so the two fetches of the next line meet NoNetwork
    // and then Failure.
    run.QueueFetchAnswer({FetchOutcome::Failure, {}, 0});
    for (int i = 0; i < 2; ++i) run.FetchAsync([&run](bool) { run.ActivateAsync(nullptr); });
    first.StepFrames(3, 0.02f);
  }
  // A leftover temporary file would mean that a cache write was not carried through.
  EXPECT_FALSE(std::filesystem::exists(dir / "remote-config-cache.json.tmp"));

  World second;
  auto& run = second.Get<RemoteConfigService>();
  EXPECT_TRUE(run.SetCacheFile(cache));
  EXPECT_EQ(run.Activated(), (RemoteValues{{"Gap", "9"}, {"ConfigID", "B"}}));
  EXPECT_EQ(run.AllValues().at("Gap").source, RemoteValueSource::Remote);
}

TEST(RemoteConfigCache, WrittenValuesReadBackAsTheyWere) {
  sdk_test::TempDir dir;
  const auto file = dir / "values.json";
  // The same file is written three times, so keys left from an earlier round would show in a later
  // one. The values cover quotes, line breaks, tabs, backslashes, an empty key and UTF-8 bytes,
  // each of which must survive escaping and parsing.
  for (const RemoteValues& values :
       {RemoteValues{}, RemoteValues{{"LevelOrder", "\"Aa\",\"Ba\""}, {"Lines", "a\nb\t\\c"}, {"", "empty key"}},
        RemoteValues{{"Gap", "30"}, {"Name", "\xc3\xa9t\xc3\xa9"}}}) {
    ASSERT_TRUE(RemoteConfigService::WriteValuesFile(file, values));
    EXPECT_EQ(RemoteConfigService::ReadValuesFile(file), values);
  }
}

TEST_F(RemoteConfigServiceTest, MalformedCacheIsIgnoredWithALogLineAndReplacedByTheNextActivation) {
  sdk_test::TempDir dir;
  const auto cache = dir / "cache.json";
  sdk_test::WriteFile(cache, "{\"Gap\": ");
  // A false result does not drop the path: the activation below still writes to this file and so
  // repairs it.
  EXPECT_FALSE(service.SetCacheFile(cache));
  EXPECT_TRUE(service.Activated().empty());
  EXPECT_TRUE(log.Contains(LogType::Warning, "is ignored"));

  service.QueueFetchAnswer({FetchOutcome::Success, {{"Gap", "3"}}, 0});
  FetchThenActivate();
  world.StepFrames(3, 0.02f);
  EXPECT_EQ(RemoteConfigService::ReadValuesFile(cache), (RemoteValues{{"Gap", "3"}}));
}

// The optionals are the answers expected in an Attempt, and logged is a piece of text the case
// must leave in the log.
struct HttpCase {
  const char* name;
  int status;  // 0: nothing listens
  const char* body;
  std::optional<bool> fetched, completed, activated;
  const char* logged;
};

// The cases share one service and run in this order: the first sets the snapshot, and the three
// that fail must leave it alone, which the check after the loop relies on. An unreachable server
// differs from an error status in the activation, which completes with nothing new instead of
// failing.
TEST_F(RemoteConfigServiceTest, HttpFetchAnswersOnTheMainThreadAsThePlatformWould) {
  // clang-format off
  const HttpCase cases[] = {
      {"a JSON object becomes the snapshot", 200, R"({"LevelOrder": "\"Ba\"", "Gap": 4})", true, true, true, "fetched from"},
      {"an error status fails both", 500, "{}", false, false, false, "HTTP status 500"},
      {"a body that is no JSON fails both", 200, "<html>", false, false, false, "is not valid JSON"},
      {"an unreachable server is no network", 0, "", false, true, false, "is unreachable"},
  };
  // clang-format on
  sdk_test::LocalHttpServer server;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared per case, so a matching line cannot be one left by the case before.
    log.Clear();
    server.Answer(c.status, c.body);
    const std::string url = c.status ? server.Url("/config?key=SECRETKEY")
                                     : fmt::format("http://127.0.0.1:{}/config?key=SECRETKEY", sdk_test::ClosedPort());
    service.FetchFromUrl(url, 3);
    auto& attempt = FetchThenActivate();
    EXPECT_FALSE(attempt.fetched) << "answers never come inside the call";
    WaitForAnswer(attempt);
    EXPECT_EQ(attempt.fetched, c.fetched);
    EXPECT_EQ(attempt.completed, c.completed);
    EXPECT_EQ(attempt.activated, c.activated);
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_FALSE(log.Contains("SECRETKEY")) << "the address is logged without its query";
    EXPECT_FALSE(log.Contains("/config"));
  }
  EXPECT_EQ(service.Activated(), (RemoteValues{{"LevelOrder", "\"Ba\""}, {"Gap", "4"}}));
  ASSERT_FALSE(server.RequestLines().empty());
  // The server did get the full query, so its absence from the log comes from shortening the
  // logged address and not from a changed request.
  EXPECT_EQ(server.RequestLines()[0], "GET /config?key=SECRETKEY HTTP/1.1");
}

TEST(RemoteConfigHttp, OnlyHttpAddressesAreFetchedAndTheLoggedFormKeepsSchemeAndHost) {
  sdk_test::TempDir dir;
  // The file exists and is readable, so the failure below is due to the scheme and not to a
  // missing file.
  sdk_test::WriteFile(dir / "local.json", "{}");
  const HttpGetResult file = HttpGet("file://" + (dir / "local.json").string());
  EXPECT_EQ(file.outcome, HttpGetResult::Outcome::Failed);

  // User, password, path, query and fragment go, while the port stays. In the last example "://"
  // comes after the '?', so it belongs to the query; taking it for a scheme separator would let
  // part of the query into the log.
  EXPECT_EQ(RedactedUrl("https://user:pw@config.example:8443/v1/rc?key=abc#x"), "https://config.example:8443");
  EXPECT_EQ(RedactedUrl("http://host"), "http://host");
  EXPECT_EQ(RedactedUrl("host/path?token=1"), "host");
  EXPECT_EQ(RedactedUrl("a?key=secret://host/x"), "a") << "no scheme: nothing of its query";
}

TEST(RemoteConfigHttp, RequestStillOutWhenTheWorldEndsNeverCallsBack) {
  // The server and the flag are declared before the world and outlive it, so a callback made
  // during or after its destruction would be seen in the flag.
  sdk_test::LocalHttpServer server;
  bool answered = false;
  {
    World world;
    auto& remote = world.Get<RemoteConfigService>();
    remote.FetchFromUrl(server.Url("/config"), 3);
    remote.FetchAsync([&answered](bool) { answered = true; });
  }
  EXPECT_FALSE(answered);
}

TEST_F(RemoteConfigServiceTest, SuccessfulFetchBecomesTheSnapshotOnActivationInLaterFrames) {
  service.SetDefaults({{"Gap", "4"}, {"Order", "Aa"}});
  service.QueueFetchAnswer({FetchOutcome::Success, {{"Gap", "9"}}, 0});
  auto& attempt = FetchThenActivate();
  EXPECT_FALSE(attempt.fetched) << "answers never come inside the call";

  // Each answer takes a frame of its own: this one brings the fetch, whose callback asks for the
  // activation, and the next one answers that.
  world.Step(0.02f);
  EXPECT_EQ(attempt.fetched, true);
  EXPECT_FALSE(attempt.completed);
  EXPECT_TRUE(service.Activated().empty()) << "fetched values wait for the activation";

  world.Step(0.02f);
  EXPECT_EQ(attempt.completed, true);
  EXPECT_EQ(attempt.activated, true);
  // The merged view takes "Gap" from the snapshot, where 9 hides the default 4, and "Order" from
  // the defaults because the fetch did not bring it.
  const auto all = service.AllValues();
  EXPECT_EQ(all.at("Gap").text, "9");
  EXPECT_EQ(all.at("Gap").source, RemoteValueSource::Remote);
  EXPECT_EQ(all.at("Order").text, "Aa");
  EXPECT_EQ(all.at("Order").source, RemoteValueSource::Default);
}

struct OutcomeCase {
  const char* name;
  FetchOutcome outcome;
  std::optional<bool> fetched, completed, activated;
};

TEST_F(RemoteConfigServiceTest, EachScriptedOutcomeAnswersAsThePlatformWould) {
  const OutcomeCase cases[] = {
      {"no network: the activation completes with nothing new", FetchOutcome::NoNetwork, false, true, false},
      {"platform error: both fail", FetchOutcome::Failure, false, false, false},
      {"silence: nothing ever answers", FetchOutcome::NoAnswer, std::nullopt, std::nullopt, std::nullopt},
  };
  service.SetDefaults({{"Gap", "4"}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Values are queued even with outcomes that deliver none, so the empty snapshot below proves
    // they were dropped.
    service.QueueFetchAnswer({c.outcome, {{"Gap", "9"}}, 0});
    auto& attempt = FetchThenActivate();
    world.StepFrames(30, 0.02f);
    EXPECT_EQ(attempt.fetched, c.fetched);
    EXPECT_EQ(attempt.completed, c.completed);
    EXPECT_EQ(attempt.activated, c.activated);
    EXPECT_TRUE(service.Activated().empty());
  }
  // Fetches are counted when they are asked for, so the one that stays silent counts too.
  EXPECT_EQ(service.FetchCount(), 3);
}

TEST_F(RemoteConfigServiceTest, DelayedAnswerComesOnlyOnceItsRealTimeHasPassed) {
  service.QueueFetchAnswer({FetchOutcome::Success, {{"Gap", "9"}}, 0.3});
  auto& attempt = FetchThenActivate();
  // 14 frames make 0.28 s, just short of the 0.3 s delay; two more bring it to 0.32 s.
  world.StepSeconds(0.28, 0.02f);
  EXPECT_FALSE(attempt.fetched);
  world.StepSeconds(0.04, 0.02f);
  EXPECT_EQ(attempt.fetched, true);
}

TEST_F(RemoteConfigServiceTest, FetchWithNothingToAnswerItFailsWithALogLine) {
  // No answer is queued and no file or address is set. The fetch then fails with a reason in the
  // log instead of leaving its caller waiting.
  auto& attempt = FetchThenActivate();
  world.StepFrames(3, 0.02f);
  EXPECT_EQ(attempt.fetched, false);
  EXPECT_EQ(attempt.completed, false);
  EXPECT_TRUE(log.Contains(LogType::Error, "nothing answers fetches"));
}

TEST_F(RemoteConfigServiceTest, FileIsBothTheDefaultsAndWhatAFetchAnswers) {
  sdk_test::TempDir dir;
  const auto file = dir / "remote-config.json";
  sdk_test::WriteFile(file, R"({"LevelOrder": "\"Ba\"", "Gap": 6})");

  EXPECT_TRUE(service.LoadDefaultsFromFile(file));
  EXPECT_EQ(service.Defaults(), (RemoteValues{{"LevelOrder", "\"Ba\""}, {"Gap", "6"}}));

  service.FetchFromFile(file);
  sdk_test::WriteFile(file, R"({"Gap": 7})");  // read at fetch time, not before
  auto& first = FetchThenActivate();
  world.StepFrames(3, 0.02f);
  EXPECT_EQ(first.activated, true);
  // The snapshot holds only what this fetch brought: "LevelOrder" was in the file when the
  // defaults were read, but is not carried over.
  EXPECT_EQ(service.Activated(), (RemoteValues{{"Gap", "7"}}));

  sdk_test::WriteFile(file, "{broken");
  auto& second = FetchThenActivate();
  world.StepFrames(3, 0.02f);
  EXPECT_EQ(second.fetched, false);
  EXPECT_EQ(second.completed, false);
  EXPECT_TRUE(log.Contains(LogType::Error, "is not valid JSON"));
  EXPECT_EQ(service.Activated(), (RemoteValues{{"Gap", "7"}})) << "a failed fetch keeps the snapshot";
}

TEST_F(RemoteConfigServiceTest, UnreadableOrMalformedDefaultsFileLeavesNoDefaults) {
  sdk_test::TempDir dir;
  // Defaults are set first so that the failed load is seen to clear them instead of keeping old
  // values.
  service.SetDefaults({{"Gap", "4"}});
  EXPECT_FALSE(service.LoadDefaultsFromFile(dir / "missing.json"));
  EXPECT_TRUE(service.Defaults().empty());
  EXPECT_TRUE(log.Contains(LogType::Error, "cannot be read"));

  sdk_test::WriteFile(dir / "list.json", "[1, 2]");
  EXPECT_FALSE(service.LoadDefaultsFromFile(dir / "list.json"));
  EXPECT_TRUE(service.Defaults().empty());
  EXPECT_TRUE(log.Contains(LogType::Error, "is not a JSON object"));
}

}  // namespace
}  // namespace engine::sdk
