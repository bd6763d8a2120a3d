// A new player's run of the app, played by the scripted player, with the
// country services answered by a local server: what the attribution and
// analytics files carry, and that no key or token reaches the log.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/Game.h"
#include "app/autoplay/Autoplay.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "tests/platform/sdk/http/LocalHttpServer.h"
#include "tests/support/TempFiles.h"

namespace clinic {
namespace {

using clinic::testing::ReadLines;
using clinic::testing::WriteFile;

// Made-up values, distinctive enough that finding one in the log can only mean it was copied from
// the settings files written below.
constexpr const char* SdkKey = "sdk-key-7f3a9c";
constexpr const char* AppToken = "app-token-c0ffee";

// True when a single line holds all the parts, in whatever order. Parts spread over two lines do
// not count, which ties a token to the parameter sent with it. With no lines the result is false.
bool AnyLineHas(const std::vector<std::string>& lines, std::initializer_list<const char*> parts) {
  for (const std::string& line : lines) {
    bool all = true;
    for (const char* part : parts) all = all && line.find(part) != std::string::npos;
    if (all) return true;
  }
  return false;
}

TEST(ServicesRunTest, ThreeLevelsSendEveryAttributionEventWithATokenAndTheRealReportedValues) {
  clinic::testing::TempDir dir;
  // Declared before the world and the game, so it outlives them and can answer for as long as they
  // run.
  engine::sdk_test::LocalHttpServer server;
  server.Answer("/v2/free/self/countryCode", 200, "TR");
  // The doubled braces are fmt escapes: the file holds a list of one object whose url is the local
  // server's address.
  WriteFile(dir / "services.json", fmt::format(R"([{{"url": "{}"}}])", server.Url("/v2/free/self/countryCode")));
  // No gap between interstitials: one is shown however quickly the levels are played.
  WriteFile(dir / "remote.json", R"({"LevelUpSystemGap": "4", "InterstitialShowGap": "0"})");
  WriteFile(dir / "ads.json", fmt::format(R"({{"SDKKey": "{}", "InterstitialAdUnits": [{{"id": "int"}}],
      "RewardedAdUnits": [{{"id": "rv"}}], "BannerAdUnits": [{{"id": "banner"}}],
      "simulation": {{"loadSeconds": 1, "showSeconds": 2}}}})",
                                          SdkKey));
  WriteFile(dir / "tracking.json", fmt::format(R"({{"AppTrackingManagerConfig": {{"appToken": "{}"}}}})", AppToken));

  AppOptions options;
  options.dataDir = (dir / "data").string();
  options.remoteConfig = (dir / "remote.json").string();
  options.adSettings = (dir / "ads.json").string();
  options.trackingSettings = (dir / "tracking.json").string();
  options.countryServices = (dir / "services.json").string();

  // Capturing starts before the world exists and lasts past its end, so the checks below also
  // cover lines logged during boot and teardown.
  engine::LogCapture log;
  {
    // The block ends the game and the world before the files are read, so whatever they write
    // while closing is included.
    engine::World world;
    Game game(world, options);
    ASSERT_TRUE(game.Boot());
    // The country request is on its way; its answer is in before the first frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    autoplay::Autoplay player(world, autoplay::AutoplaySettings{true});
    // At 60 frames a second the bound is 36000 frames, ten minutes of game time. Running out of it
    // leaves fewer than three levels completed and fails the assertion after the loop.
    for (int frame = 0; frame < 60 * 60 * 10 && player.CompletedLevels() < 3; ++frame) {
      player.Step();
      game.Step(1.0f / 60.0f);
    }
    ASSERT_EQ(player.CompletedLevels(), 3);
  }

  const auto attribution = ReadLines(dir / "data" / "attribution.jsonl");
  const auto analytics = ReadLines(dir / "data" / "analytics.jsonl");
  // The next check looks for something absent and would pass on an empty file, so the file must
  // have lines first.
  ASSERT_FALSE(attribution.empty());
  EXPECT_FALSE(AnyLineHas(attribution, {R"("token":"")"})) << "every event has its token";
  EXPECT_TRUE(AnyLineHas(attribution, {R"("token":"local-int-shown")", R"("InFirstDay":"True")"}));
  EXPECT_TRUE(AnyLineHas(attribution, {R"("token":"local-remote-config")", R"("AV":"0.1.0")"}));
  EXPECT_TRUE(AnyLineHas(attribution, {R"("token":"local-consent")", R"("ok":"1")"}));
  // TR is the code the local server answers with; both events have to carry it on their own line.
  EXPECT_TRUE(AnyLineHas(analytics, {R"("ConfigTag")", R"("CountryCode":"TR")"}));
  EXPECT_TRUE(AnyLineHas(analytics, {R"("CountryObtained")", R"("CountryCode":"TR")"}));
  EXPECT_TRUE(AnyLineHas(analytics, {R"("user_property":"OV_Tracker")", R"("value":"local-tracker")"}));
  EXPECT_TRUE(AnyLineHas(analytics, {R"("user_property":"OV_BuildNumber")", R"("value":"0001")"}));

  EXPECT_FALSE(log.Contains(SdkKey)) << "the mediation key never reaches the log";
  EXPECT_FALSE(log.Contains(AppToken)) << "nor the attribution app token";
  // This token is expected in the attribution file above, yet must be absent from the log, just
  // like the key and the app token.
  EXPECT_FALSE(log.Contains("local-remote-config"));
  EXPECT_FALSE(log.Contains("EVENT TOKEN IS EMPTY"));
}

}  // namespace
}  // namespace clinic
