// The country lookup over real HTTP against a server of the test's own on the
// loopback address: services that fail, hang or answer, asked in order.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/sdk/http/HttpRequests.h"
#include "services/boot/RoutineRunner.h"
#include "services/location/IPLocation.h"
#include "tests/platform/sdk/http/LocalHttpServer.h"
#include "tests/support/TestWorld.h"

namespace Zembrio::Orvelle {
namespace {

using Status = IPLocationData::StatusType;

// The lookup keeps its state in static functions of IPLocation, so the fixture just supplies what
// surrounds it: the server, a component to run the routine on and the list of countries announced.
class IPLocationTest : public clinic::testing::TestWorld {
 protected:
  // Half a second for each request keeps the hanging address well inside the ten seconds that
  // StepUntilLookedUp is ready to wait.
  static constexpr double TimeoutSeconds = 0.5;
  engine::sdk_test::LocalHttpServer server;
  Boot::RoutineRunner& runner = world.CreateObject("OrvelleInitializer").AddComponent<Boot::RoutineRunner>();
  std::vector<std::string> obtained;

  void SetUp() override {
    world.Get<engine::sdk::HttpRequests>().UseNetwork(TimeoutSeconds);
    // Collecting the countries in a list lets a test check how often the event was raised as well
    // as what it carried; an empty list means it never was.
    IPLocation::LocationObtained.Add([this](const IPLocationData& data) { obtained.push_back(data.Country); });
  }
  // Frames, with real time passing for the transfers, until the lookup has ended.
  void StepUntilLookedUp() {
    // The deadline turns a lookup that never ends into failed expectations instead of a blocked
    // test run.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (IPLocation::Data().Status == Status::NotFetched && std::chrono::steady_clock::now() < giveUp) {
      StepFrames(1);
      // Stepping frames does not wait for the socket, so without this pause the loop would spin
      // through frames while the transfer is still under way.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
};

// The order of the list is the point here: an HTTP 500, a time-out, a good answer, and a fourth
// address that must stay untouched.
TEST_F(IPLocationTest, AFailingAndAHangingServiceAreLoggedAndPassedOverForTheFirstThatAnswers) {
  server.Answer("/fails", 500, "down");
  server.Hang("/hangs");
  // The line break after the code is deliberate: the country expected below is "TR" without it.
  server.Answer("/v2/free/self/countryCode", 200, "TR\n");
  IPLocation::SetPossibleServices({{server.Url("/fails?key=SECRET-KEY"), ""},
                                   {server.Url("/hangs"), "countryCode"},
                                   {server.Url("/v2/free/self/countryCode"), ""},
                                   {server.Url("/never"), ""}});
  const auto started = std::chrono::steady_clock::now();
  IPLocation::FetchCountry(runner);
  StepUntilLookedUp();

  EXPECT_EQ(IPLocation::Data().Status, Status::Obtained);
  EXPECT_EQ(IPLocation::Data().Country, "TR");
  EXPECT_EQ(obtained, (std::vector<std::string>{"TR"}));
  // One time-out of 0.5 seconds plus three quick steps stays far below 5 seconds, and the bound is
  // also below the 10 seconds after which the helper gives up.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << "the hang ends at its time-out";
  // The three requests are /fails, /hangs and the country code address; a fourth line could come
  // from /never.
  EXPECT_EQ(server.RequestLines().size(), 3u) << "no service is asked after an answer";
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "HTTP status 500"));
  EXPECT_EQ(log.Count("IPLocation: http://127.0.0.1"), 2) << "one error each for the failure and the hang";
  EXPECT_FALSE(log.Contains("SECRET-KEY")) << "a key in an address never reaches the log";

  int late = 0;
  // This action is registered after the lookup has ended, so the event it would wait for is
  // already past. Two frames are stepped to show that it does not run a second time.
  IPLocation::DoAfterCountyObtained([&] { ++late; });
  StepFrames(2);
  EXPECT_EQ(late, 1) << "after success a late action runs at once, once";
}

// Two different failures in a row: a port where nobody listens, then a reply with status 200 whose
// field holds "Turkey", which is not a two-letter code.
TEST_F(IPLocationTest, WhenEveryServiceFailsTheCountryStaysADashAndNoEventIsRaised) {
  server.Answer("/json/", 200, R"({"countryCode": "Turkey"})");
  IPLocation::SetPossibleServices({{fmt::format("http://127.0.0.1:{}/", engine::sdk_test::ClosedPort()), ""},
                                   {server.Url("/json/"), "countryCode"}});
  IPLocation::FetchCountry(runner);
  StepUntilLookedUp();
  EXPECT_EQ(IPLocation::Data().Status, Status::Failed);
  EXPECT_EQ(IPLocation::Data().Country, "-");
  EXPECT_TRUE(obtained.empty());
  // The one error line belongs to the refused connection. The second service was reached and
  // answered, so it adds none.
  EXPECT_EQ(log.Count("IPLocation: http://127.0.0.1"), 1) << "an answer that is no code moves on without an error";
}

// No frame is stepped between the call and the checks, so the failure has to be set inside
// FetchCountry itself and not by a routine that runs later.
TEST_F(IPLocationTest, WithoutServicesTheLookupFailsAtOnceWithOneLine) {
  IPLocation::FetchCountry(runner);
  EXPECT_EQ(IPLocation::Data().Status, Status::Failed);
  EXPECT_EQ(log.Count("IPLocation"), 1);
}

// An empty field means that the whole body is the code; otherwise the body is JSON and field names
// the member that holds it. A country of nullopt stands for a reply that must be refused.
struct ReplyCase {
  const char* body;
  const char* field;
  std::optional<std::string> country;
};

class CountryFromReplyTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(CountryFromReplyTest, OnlyATwoLetterCodeCounts) {
  const ReplyCase& c = GetParam();
  EXPECT_EQ(IPLocation::CountryFromReply(c.body, c.field), c.country) << c.body;
}

// Blanks and line breaks around a code are dropped but its case is kept, so "  de\r\n" gives "de".
// The bytes C3 9C 52 are two characters in UTF-8 but three bytes, and are refused. With a field
// named, a missing member, an empty text, a number, null, an array or plain text all give nullopt.
INSTANTIATE_TEST_SUITE_P(
    Replies, CountryFromReplyTest,
    ::testing::Values(ReplyCase{"TR", "", "TR"}, ReplyCase{"  de\r\n", "", "de"}, ReplyCase{"", "", std::nullopt},
                      ReplyCase{"TUR", "", std::nullopt}, ReplyCase{"T1", "", std::nullopt},
                      ReplyCase{"<html>TR</html>", "", std::nullopt}, ReplyCase{"\xc3\x9c\x52", "", std::nullopt},
                      ReplyCase{R"({"countryCode": "DE"})", "countryCode", "DE"},
                      ReplyCase{R"({"country_code": " FR "})", "country_code", "FR"},
                      ReplyCase{R"({"country": "US"})", "countryCode", std::nullopt},
                      ReplyCase{R"({"country": ""})", "country", std::nullopt},
                      ReplyCase{R"({"country": 49})", "country", std::nullopt},
                      ReplyCase{R"({"country": null})", "country", std::nullopt},
                      ReplyCase{"not json", "country", std::nullopt}, ReplyCase{"[\"TR\"]", "country", std::nullopt}));

// One entry of the wrong shape refuses the whole list, as the number given for "field" shows. An
// object in place of the outer array is refused as well.
TEST(CountryServicesSettingsTest, AListOfAddressesAndFieldsIsReadAndAnythingElseRefusedWithoutEchoingIt) {
  engine::World world;
  engine::LogCapture log;
  const auto services = IPLocation::ServicesFromJson(
      R"([{"url": "https://a.test/v2/free/self/countryCode"}, {"url": "https://b.test/json/", "field": "countryCode"}])",
      "settings.json");
  ASSERT_TRUE(services.has_value());
  EXPECT_EQ(*services, (std::vector<IPLocation::Service>{{"https://a.test/v2/free/self/countryCode", ""},
                                                         {"https://b.test/json/", "countryCode"}}));
  EXPECT_FALSE(IPLocation::ServicesFromJson(R"({"url": "https://a.test/?k=TOPSECRET"})", "settings.json"));
  EXPECT_FALSE(IPLocation::ServicesFromJson(R"([{"url": "https://a.test/?k=TOPSECRET", "field": 3}])", "s.json"));
  // The valid list logs nothing under this name and the refused object logs one line. The third
  // call passes "s.json" as its source, so its message stays out of this count.
  EXPECT_EQ(log.Count("settings.json"), 1);
  EXPECT_FALSE(log.Contains("TOPSECRET"));
}

// A 5,000,000-deep file was accepted at 407 MB; the reply went to its own parser.
TEST(CountryServicesSettingsTest, ADeepOrHugeDocumentIsRefused) {
  engine::LogCapture log;
  // The brackets are balanced, so the text is well-formed JSON of 200,000 characters and depth
  // alone is the reason to refuse it.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // 5 << 20 is 5,242,880 characters in one field of an otherwise valid list, so it is the length
  // that is refused and not the shape.
  const std::string huge = R"([{"url": "https://a.test/", "field": ")" + std::string(5 << 20, 'x') + "\"}]";
  EXPECT_FALSE(IPLocation::ServicesFromJson(deep, "deep.json"));
  EXPECT_FALSE(IPLocation::ServicesFromJson(huge, "huge.json"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "nests deeper than"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "it is longer than"));
  // The reply of a service goes through the same depth check: the deep array sits under the very
  // member asked for, and the result must be nullopt without exhausting the stack.
  EXPECT_FALSE(IPLocation::CountryFromReply("{\"country\": " + deep + "}", "country"));
}

}  // namespace
}  // namespace Zembrio::Orvelle
