/*
 * Feeds remote values to the setup code and checks what reaches the game configuration, the
 * advertising defaults and the reports. A test fills the snapshot of CloudRCManager first and then
 * applies it, since the apply reads from that snapshot. A value that is absent or malformed has to
 * leave its field alone, so the tests compare the whole configuration and not just the field a key
 * is named after. The last part drives complete starts with a queued fetch answer to see when a
 * configuration is reported.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/config/GameConfig.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/sdk/remoteconfig/RemoteConfigService.h"
#include "services/cloud/CloudAppManager.h"
#include "services/remoteconfig/CloudRCManager.h"
#include "services/remoteconfig/RCClientSetup.h"
#include "services/remoteconfig/RCDefaultValues.h"
#include "services/remoteconfig/RCManager.h"
#include "services/remoteconfig/RCReportSources.h"
#include "services/userproperties/UserProperties.h"
#include "services/utilities/Utilities.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/services/remoteconfig/RemoteConfigFixture.h"

namespace Zembrio::Orvelle {
namespace {

using engine::sdk::RemoteConfigService;
using engine::sdk::RemoteValues;
using MiniGameSystem::GameData::GameConfig;
using MiniGameSystem::GameData::LevelIDs;
using MiniGameSystem::GameData::MiniGameTypes;
using Strings = std::vector<std::string>;

// Everything the apply may write, to compare before and after.
struct ConfigState {
  std::vector<LevelIDs> levelOrder;
  Strings primary, secondary, keys, tutorial, toolset;
  int rateUsEach, rateUsAfter, levelUpGap;
  bool descriptions, skipFail, delayFail, xpForMoney, inGameUi, levelUp, noConnection;
  // The comparison covers each member declared above, so a setting that is not added to this
  // struct and to Read can change without a test noticing.
  bool operator==(const ConfigState&) const = default;

  static ConfigState Read() {
    // The values are matched to the members by position. Neighbours share a type, so two swapped
    // lines would still compile and the tests would compare the wrong settings.
    return {GameConfig::LevelOrder(),
            GameConfig::GamesHavingPrimaryMoneyBubble(),
            GameConfig::GamesHavingSecondaryMoneyBubble(),
            GameConfig::GamesHavingKeyBubble(),
            GameConfig::GamesHavingTutorialHand(),
            GameConfig::GamesHavingToolset(),
            GameConfig::RateUsShowInEachXCall(),
            GameConfig::ShowRateUsAfterLevel(),
            GameConfig::LevelUpSystemGap(),
            GameConfig::IsDescriptionsActive(),
            GameConfig::UseSkipFailScreen(),
            GameConfig::UseDelayForFail(),
            GameConfig::UseXpForMoney(),
            GameConfig::InGameUiEnabled(),
            GameConfig::LevelUpSystemEnabled(),
            GameConfig::IsNoConnectionPopupActive()};
  }
};

class RCClientSetupTest : public services_test::ServicesTest {
 protected:
  // The app manager comes before the configuration manager, and two frames let the start finish. A
  // failed assertion in SetUp keeps the test body from running on a manager that is not ready.
  void SetUp() override {
    ServicesTest::SetUp();
    CloudAppManager::Initialize();
    CloudRCManager::Initialize();
    StepFrames(2);
    ASSERT_TRUE(CloudRCManager::IsInited());
  }

  // The remote snapshot holds exactly these values; then the game keys are applied.
  void Apply(RemoteValues values) {
    Snapshot(std::move(values));
    RCClientSetup{}.ApplySettingsOnApplicationStart();
  }
  void Snapshot(RemoteValues values) {
    // The values are planted as the service's defaults, which needs no fetch. The manager works on
    // a copy of its own, so without the update that follows it would still answer with the values
    // from before.
    world.Get<RemoteConfigService>().SetDefaults(std::move(values));
    CloudRCManager::UpdateCurrentConfig();
  }
};

struct KeyCase {
  const char* name;
  RemoteValues values;
  std::function<void(ConfigState&)> change;  // what differs from the state before; none: nothing
};

// The large numbers guard against silent wrapping: cut to 32 bits, 4294967296 would be 0, a valid
// count, and -2147483649 would become 2147483647. A count of 0 is stored although negative ones
// are refused. Empty text keeps a list, while text without quotes is a list of one item, so "AJ,T"
// is one name.
TEST_F(RCClientSetupTest, EachKeyIsAppliedOnlyWhenPresentAndValid) {
  // clang-format off
  const KeyCase cases[] = {
      {"absent keys keep every field", {{"Unrelated", "1"}}, nullptr},
      {"a count of 0 is stored", {{"RateUsShowInEachXCall", "0"}}, [](ConfigState& s) { s.rateUsEach = 0; }},
      {"a negative count keeps the field", {{"RateUsShowInEachXCall", "-5"}, {"ShowRateUsAfterLevel", "-1"}}, nullptr},
      {"a count that is no number keeps the field", {{"ShowRateUsAfterLevel", "soon"}}, nullptr},
      {"a count beyond 32 bits keeps the field", {{"ShowRateUsAfterLevel", "4294967296"}}, nullptr},
      {"a count beyond 64 bits keeps the field", {{"RateUsShowInEachXCall", "99999999999999999999"}}, nullptr},
      {"a gap beyond 32 bits keeps the field", {{"LevelUpSystemGap", "-2147483649"}}, nullptr},
      {"rate-us after level", {{"ShowRateUsAfterLevel", "3"}}, [](ConfigState& s) { s.rateUsAfter = 3; }},
      {"a quoted list replaces the list", {{"PrimaryMoneyBubbleGames", R"("AJ","T")"}},
       [](ConfigState& s) { s.primary = {"AJ", "T"}; }},
      {"empty lists keep theirs",
       {{"PrimaryMoneyBubbleGames", ""}, {"SecondaryMoneyBubbleGames", ""}, {"KeyUsingGames", ""},
        {"TutorialHandGames", ""}, {"GamesHavingToolset", ""}}, nullptr},
      {"each list key has its own list",
       {{"SecondaryMoneyBubbleGames", R"("B")"}, {"KeyUsingGames", R"("C","D")"}, {"TutorialHandGames", R"("E")"},
        {"GamesHavingToolset", R"("F")"}},
       [](ConfigState& s) { s.secondary = {"B"}; s.keys = {"C", "D"}; s.tutorial = {"E"}; s.toolset = {"F"}; }},
      {"names without quotes are one item", {{"KeyUsingGames", "AJ,T"}}, [](ConfigState& s) { s.keys = {"AJ,T"}; }},
      {"switches and the gap",
       {{"GameDescriptions", "true"}, {"ShowFailScreen", "true"}, {"UseDelayForFailScreen", "true"},
        {"UseXpForMoney", "true"}, {"InGameUiEnabled", "true"}, {"LevelUpSystemEnabled", "true"},
        {"LevelUpSystemGap", "6"}, {"IsNoConnectionPopupActive", "false"}},
       [](ConfigState& s) {
         // The key "ShowFailScreen" is read back through UseSkipFailScreen and arrives there
         // unchanged, not negated.
         s.descriptions = s.skipFail = s.delayFail = s.xpForMoney = s.inGameUi = s.levelUp = true;
         s.levelUpGap = 6;
         s.noConnection = false;
       }},
      {"a switch that is no boolean keeps the field", {{"IsNoConnectionPopupActive", "maybe"}}, nullptr},
      {"the level order goes to the parser", {{"LevelOrder", R"("Ba","Aa")"}},
       [](ConfigState& s) { s.levelOrder = {LevelIDs::Ba, LevelIDs::Aa}; }},
      {"an empty level order keeps the order", {{"LevelOrder", ""}}, nullptr},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the defaults, so a field left over from an earlier case cannot pass
    // for one that was just applied.
    GameConfig::ResetToDefaults();
    ConfigState expected = ConfigState::Read();
    // The expected state is the one before the apply with just the named changes, so a key that
    // also writes some other field fails the case.
    if (c.change) c.change(expected);
    Apply(c.values);
    EXPECT_TRUE(ConfigState::Read() == expected);
  }
}

TEST_F(RCClientSetupTest, IntegersOutOfRangeKeepTheDefaultWithALogLine) {
  // The two limits of int are accepted and the first number above is not. -9223372036854775808
  // still fits 64 bits, so it shows that the range checked is that of int. The lower limit is
  // written as a subtraction because 2147483648 is no int literal.
  const std::tuple<const char*, int, bool> cases[] = {
      {"2147483647", 2147483647, false}, {"-2147483648", -2147483647 - 1, false}, {"2147483648", -1, true},
      {"4294967296", -1, true},          {"-9223372036854775808", -1, true},      {"99999999999999999999", -1, true},
  };
  for (const auto& [text, expected, logged] : cases) {
    // A capture for each row keeps the log line of a refused number from counting for the row
    // after it.
    engine::LogCapture capture;
    Snapshot({{"ShowRateUsAfterLevel", text}});
    EXPECT_EQ(RCManager::GetIntSetting("ShowRateUsAfterLevel", -1), expected) << text;
    EXPECT_EQ(capture.Contains(engine::LogType::Error, "\"ShowRateUsAfterLevel\""), logged) << text;
  }
}

// An item reads game, bar, then pairs of key and value parted by colons. "SunBurn|Speed_2:X" sets
// Speed to 2 and then fails at X, which has no underscore. "NoSuchGame" fails at its name and
// "EarWax" for want of a bar. Whatever fails, the next item is still read.
TEST_F(RCClientSetupTest, FailingMiniGameConfigItemsAreLoggedWhileTheOthersApply) {
  Apply(
      {{"MGConfigs",
        R"("BugTherapy|UIEnabled_0","NoSuchGame|UIEnabled_1","SunBurn|Speed_2:X","EarWax","EyeTest|A_1:B_2_extra")"}});

  EXPECT_EQ(GameConfig::GetMiniGameConfigValue(MiniGameTypes::BugTherapy, "UIEnabled"), "0");
  EXPECT_EQ(GameConfig::GetMiniGameConfigValue(MiniGameTypes::SunBurn, "Speed"), "2")
      << "pairs before the failing one stay set";
  EXPECT_EQ(GameConfig::GetMiniGameConfigValue(MiniGameTypes::EyeTest, "A"), "1");
  EXPECT_EQ(GameConfig::GetMiniGameConfigValue(MiniGameTypes::EyeTest, "B"), "2")
      << "parts after the value are ignored";

  // The three lines belong to NoSuchGame, SunBurn and EarWax; the surplus part of EyeTest's last
  // pair is no error.
  EXPECT_EQ(log.Count("Remote Config Parse Error in "), 3);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Remote Config Parse Error in \"NoSuchGame|UIEnabled_1\""));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Remote Config Parse Error in \"SunBurn|Speed_2:X\""));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Remote Config Parse Error in \"EarWax\""));
}

// The bad item must not end the whole apply: the gap of 2 arrives although it is a different key
// and the item list yielded nothing.
TEST_F(RCClientSetupTest, LaterKeysStillApplyAfterEveryMiniGameConfigItemFailed) {
  Apply({{"MGConfigs", "garbage"}, {"LevelUpSystemGap", "2"}});
  EXPECT_EQ(log.Count("Remote Config Parse Error in \"garbage\""), 1);
  EXPECT_EQ(GameConfig::LevelUpSystemGap(), 2);
}

// The quotes at both ends are removed first, then the rest is cut at each quote, comma, quote. For
// "A","","B" that leaves A","","B, which gives A, an empty item and B. Empty text gives one empty
// item and not an empty list.
TEST(StringListFormat, QuotesAtBothEndsGoAndItemsSplitOnQuoteCommaQuote) {
  const std::pair<const char*, Strings> cases[] = {
      {R"("AJ","T","AH")", {"AJ", "T", "AH"}},
      {R"(""AJ"")", {"AJ"}},            // every quote at the ends goes
      {R"("AJ""T")", {"AJ\"\"T"}},      // inner quotes stay
      {R"("AJ", "T")", {"AJ\", \"T"}},  // no trimming: a blank breaks the separator
      {R"("A","","B")", {"A", "", "B"}},
      {"AJ,T", {"AJ,T"}},
      {"", {""}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Utilities::CSVToStringArray(text), expected) << text;
}

}  // namespace
}  // namespace Zembrio::Orvelle

namespace Zembrio::Orvelle {
namespace {

TEST_F(RCClientSetupTest, InterstitialShowGapIsSetWhenPresentAndNotNegative) {
  // The rows depend on their order, because the loop does not reset the gap between them. The
  // negative value is ignored, so its 0 is the one stored by the row before; placed after the 45
  // it would have to expect 45.
  const std::pair<RemoteValues, int> cases[] = {
      {{}, 30},
      {{{"InterstitialShowGap", "45"}}, 45},
      {{{"InterstitialShowGap", "0"}}, 0},
      {{{"InterstitialShowGap", "-5"}}, 0},
      {{{"InterstitialShowGap", "soon"}}, 0},
  };
  for (const auto& [values, gap] : cases) {
    Snapshot(values);
    RCClientSetup{}.ApplyConfiguration(true, false);
    EXPECT_EQ(RCDefaultValues::InterstitialShowGap(), gap) << (values.empty() ? "absent" : values.begin()->second);
  }
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "negative \"InterstitialShowGap\" is ignored"));
  // No resource is registered in this test, so the 30 of the first row is the built-in value.
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no resource RCDefault/RCDefaultValues"));
}

TEST_F(RCClientSetupTest, AdDefaultsComeFromTheResourceOverTheBuiltInOnes) {
  Assets().RegisterTextResource("RCDefault/RCDefaultValues",
                                R"({"InterstitialShowGap": 20, "RewardedRequestGaps": [1, 2]})");
  EXPECT_EQ(RCDefaultValues::InterstitialShowGap(), 20);
  EXPECT_EQ(RCDefaultValues::RewardedRequestGaps(), (std::vector<int>{1, 2}));
  // The resource names two keys, and the settings it leaves out keep their built-in values.
  EXPECT_EQ(RCDefaultValues::InterstitialRequestGaps(), (std::vector<int>{6, 16, 36, 61}));
  EXPECT_TRUE(RCDefaultValues::IsLegacyNetworkEnabled());

  // A number written as text refuses the document instead of being converted, and so does an array
  // at the top. An empty object is valid because each key may be absent.
  const std::pair<const char*, bool> texts[] = {{R"({"InterstitialShowGap": "20"})", false},
                                                {"[30]", false},
                                                {"{}", true},
                                                {R"({"IsLegacyNetworkEnabled": false})", true}};
  for (const auto& [text, valid] : texts) EXPECT_EQ(RCDefaultValues::Parse(text).has_value(), valid) << text;
  // Each list under its own key, the interstitial one spelt as the resource has it.
  const auto parsed = RCDefaultValues::Parse(R"({"InterstitalRequestGaps": [3, 4], "RewardedRequestGaps": [5]})");
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->InterstitalRequestGaps, (std::vector<int>{3, 4}));
  EXPECT_EQ(parsed->RewardedRequestGaps, (std::vector<int>{5}));
}

TEST_F(RCClientSetupTest, MalformedRequestGapsLogOneExceptionPerItemAndChangeNothing) {
  // The gap of 3 is applied beforehand and repeated in the next snapshot, so a correct second
  // apply leaves the state equal to the one recorded here.
  Apply({{"LevelUpSystemGap", "3"}});
  const ConfigState before = ConfigState::Read();
  Snapshot({{"LevelUpSystemGap", "3"}, {"InterstitialRequestGaps", "5,x,7"}, {"RewardedRequestGaps", "1,2"}});
  // Clears what the first apply logged, so the count below belongs to ApplyConfiguration alone.
  log.Clear();
  RCClientSetup{}.ApplyConfiguration(true, false);
  // Of the two lists just the "x" in "5,x,7" is malformed, so one exception is logged and "1,2"
  // adds none.
  EXPECT_EQ(log.Count("[CSVToIntegerArray] Comma Separated Values are not in a valid format!"), 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Exception, "[CSVToIntegerArray]"));
  EXPECT_TRUE(ConfigState::Read() == before);
  EXPECT_EQ(RCDefaultValues::InterstitialShowGap(), 30);

  // Each item keeps its place: one that cannot be read becomes 0 instead of being dropped, and the
  // empty one after the last comma counts too. A leading blank and a plus sign are accepted.
  EXPECT_EQ(RCClientSetup::CSVToIntegerArray(" 5,+6,-7,x,"), (std::vector<int>{5, 6, -7, 0, 0}));
}

}  // namespace
}  // namespace Zembrio::Orvelle

namespace remoteconfig_test {
namespace {

using Zembrio::Orvelle::RCReportSources;
using Zembrio::Orvelle::UserProperties;

// The start applies the cached values at once, and the fetch answer is due after one second. The
// check at 0.5 seconds therefore sees the start-up apply alone, and the one at 1.5 seconds the
// applies that follow the fetch.
TEST_F(RemoteConfigTest, AppliesAfterAFetchReportTheConfigurationInForceAndTheStartUpApplyDoesNot) {
  // The four sources supply, in this order, the build number, the country, the attribution token
  // and the version sent as "AV"; swapping the last three would still compile.
  RCReportSources::Set({[] { return 7; }, [] { return std::string("TR"); }, [] { return std::string("rcTok3n"); },
                        [] { return std::string("1.4.2"); }});
  remote.SetActivated(CachedValues);
  remote.QueueFetchAnswer({engine::sdk::FetchOutcome::Success, FetchedValues, 1.0});
  Boot();
  StepSeconds(0.5);
  EXPECT_EQ(appEvents->Count("ConfigTag"), 0) << "the start-up apply reports nothing";
  EXPECT_EQ(attribution.Count("rcTok3n"), 0);
  EXPECT_EQ(UserProperties::OV_ConfigApplied(), "");

  StepSeconds(1);
  // The single fetch leads to two reports, in the app events and in the attribution SDK alike.
  ASSERT_EQ(appEvents->Count("ConfigTag"), 2);
  const auto* tag = appEvents->Last("ConfigTag");
  // The cache entry still names the configuration that was active at the start, although the
  // fetched one is in force by now.
  EXPECT_EQ(std::get<std::string>(*tag->Find("InCacheConfig")), "Cached");
  EXPECT_EQ(std::get<std::string>(*tag->Find("AppliedConfig")), "Fetched");
  EXPECT_EQ(std::get<std::string>(*tag->Find("CountryCode")), "TR");
  EXPECT_EQ(UserProperties::OV_ConfigInCache(), "Cached");
  EXPECT_EQ(UserProperties::OV_ConfigApplied(), "Fetched");
  EXPECT_EQ(UserProperties::OV_BuildNumber(), 7);
  ASSERT_EQ(attribution.Count("rcTok3n"), 2);
  EXPECT_EQ(attribution.Last("rcTok3n")->callbackParameters,
            (engine::sdk::AttributionParameters{{"CT", "Fetched"}, {"AV", "1.4.2"}}));
  EXPECT_FALSE(log.Contains("rcTok3n")) << "tokens stay out of the log";
}

// The test sets no report sources of its own, and the event must then carry a dash instead of an
// empty country.
TEST_F(RemoteConfigTest, WithoutACountryTheConfigTagSaysDash) {
  remote.QueueFetchAnswer({engine::sdk::FetchOutcome::Success, FetchedValues, 0});
  Boot();
  StepSeconds(0.5);
  // Last gives a null pointer when no such event was sent, so this has to stop the test before the
  // next line reads through it.
  ASSERT_NE(appEvents->Last("ConfigTag"), nullptr);
  EXPECT_EQ(std::get<std::string>(*appEvents->Last("ConfigTag")->Find("CountryCode")), "-");
}

}  // namespace
}  // namespace remoteconfig_test
