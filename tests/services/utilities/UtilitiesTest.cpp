// The services layer's small shared pieces.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sdk/cloud/CloudPlatform.h"
#include "services/utilities/ArrayUtilities.h"
#include "services/utilities/AsRefWrapped.h"
#include "services/utilities/CrossPromotion.h"
#include "services/utilities/Debugging.h"
#include "services/utilities/DictionaryUtilities.h"
#include "services/utilities/EditorRetrievedData.h"
#include "services/utilities/LocalizedNames.h"
#include "services/utilities/OrvelleLogger.h"
#include "services/utilities/RoutineUtilities.h"
#include "services/utilities/StringUtilities.h"
#include "tests/support/TestWorld.h"

namespace Zembrio::Orvelle {
namespace {

using Mode = DictionaryUtilities::ConflictMode;
using Map = std::map<std::string, int>;

class UtilitiesTest : public clinic::testing::TestWorld {};

// An empty component, there only to give the routines something to run on.
struct Host : engine::Component {};

TEST_F(UtilitiesTest, AddRangeKeepsOrReplacesExistingKeysAndKeepsTheRest) {
  // Each pair holds a mode and the value "shared" must end with: SKIP keeps the 1 already in dest,
  // OVERWRITE takes the 20 from the source. Keys found on one side only come out the same in both
  // modes.
  for (const auto& [mode, shared] : {std::pair{Mode::SKIP, 1}, std::pair{Mode::OVERWRITE, 20}}) {
    Map dest{{"shared", 1}, {"destOnly", 2}};
    DictionaryUtilities::AddRange(dest, Map{{"shared", 20}, {"sourceOnly", 30}}, mode);
    EXPECT_EQ(dest, (Map{{"shared", shared}, {"destOnly", 2}, {"sourceOnly", 30}}));
  }
}

TEST_F(UtilitiesTest, SubDictionaryAndMergesAndTheirText) {
  const Map values{{"a", 1}, {"b", 2}, {"c", 3}};
  // The unknown key "x" is left out of the result and gets no default entry.
  EXPECT_EQ(DictionaryUtilities::GetSubDictionary(values, std::vector<std::string>{"c", "x", "a"}),
            (Map{{"a", 1}, {"c", 3}}));

  const Map other{{"b", 10}, {"d", 4}};
  // The callback settles only keys present in both maps, here "b" with 10 + 2 = 12; the others are
  // copied as they are.
  EXPECT_EQ(DictionaryUtilities::MergeDictionariesIntoNewOne(
                values, other, [](int incoming, int present) { return incoming + present; }),
            (Map{{"a", 1}, {"b", 12}, {"c", 3}, {"d", 4}}));
  // This overload also hands the key to the callback. For "b" it gives length 1 * 10 = 10, which
  // shows that the incoming value is the one from the second map; the sum above could not tell the
  // two apart.
  EXPECT_EQ(DictionaryUtilities::MergeDictionariesIntoNewOne(
                values, other,
                [](const std::string& key, int incoming, int) { return static_cast<int>(key.size()) * incoming; }),
            (Map{{"a", 1}, {"b", 10}, {"c", 3}, {"d", 4}}));

  EXPECT_EQ(DictionaryUtilities::ToPairedString(Map{}), "");
  EXPECT_EQ(DictionaryUtilities::ToPairedString(Map{{"a", 1}, {"b", 2}}), "a : 1\nb : 2");
  EXPECT_EQ(DictionaryUtilities::LogKeys(values), "a,b,c");
  EXPECT_EQ(DictionaryUtilities::LogKeys(Map{}), "");
}

TEST_F(UtilitiesTest, VersionsCompareByIntegerParts) {
  struct Case {
    const char* thisVersion;
    const char* fromVersion;
    bool greaterOrEqual;
    bool lessOrEqual;
  };
  // Parts compare as integers, so 1.10 is above 1.9. A missing part is not read as zero: 1.2 ranks
  // below 1.2.0, and the two are not equal.
  for (const Case& c :
       {Case{"1.2", "1.2.0", false, true}, Case{"1.2.0", "1.2", true, false}, Case{"1.10", "1.9", true, false},
        Case{"2.0.1", "2.0.1", true, true}, Case{"0.9.9", "1.0", false, true}}) {
    EXPECT_EQ(StringUtilities::IsVersionGreaterThanOrEqual(c.thisVersion, c.fromVersion), c.greaterOrEqual)
        << c.thisVersion << " >= " << c.fromVersion;
    EXPECT_EQ(StringUtilities::IsVersionLessThanOrEqual(c.thisVersion, c.fromVersion), c.lessOrEqual)
        << c.thisVersion << " <= " << c.fromVersion;
  }
  EXPECT_EQ(StringUtilities::IsVersionGreaterThanOrEqual("1.x", "1.0"), std::nullopt);
  // The empty part between the two dots is no integer either, so there is no answer rather than
  // false.
  EXPECT_EQ(StringUtilities::IsVersionLessThanOrEqual("1..2", "1.0"), std::nullopt);
  // One message for each of the two bad versions; the comparisons in the table log none.
  EXPECT_EQ(log.Count("a part is not an integer"), 2);
}

TEST_F(UtilitiesTest, LoggerPrefixesEveryError) {
  OrvelleLogger::LogError("plain");
  OrvelleLogger::LogError("RCManager", "labelled");
  OrvelleLogger::LogErrorFormat("{} of {}", 2, 3);
  // The Label type keeps the label from being taken for the format string, which is the first
  // argument in the call above.
  OrvelleLogger::LogErrorFormat(OrvelleLogger::Label{"AdManager"}, "retry {}", 4);
  OrvelleLogger::Log("never written without the build switch");
  std::vector<std::string> lines;
  for (const auto& entry : log.Entries()) {
    // Also catches the plain Log call, whose entry would have another type or add a line to the
    // list below.
    EXPECT_EQ(entry.type, engine::LogType::Error);
    lines.push_back(entry.message);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"Orvelle -> plain", "Orvelle - RCManager -> labelled", "Orvelle -> 2 of 3",
                                             "Orvelle - AdManager -> retry 4"}));
}

TEST_F(UtilitiesTest, DebuggingCommandsKeepTheirState) {
  EXPECT_FALSE(Debugging::CreativeDebuggerStatus());
  Debugging::ToggleCreativeDebugger();
  EXPECT_TRUE(Debugging::CreativeDebuggerStatus());
  Debugging::ToggleCreativeDebugger();
  EXPECT_FALSE(Debugging::CreativeDebuggerStatus()) << "a second press switches it off again";

  Debugging::SetCloudLogLevel(4);
  EXPECT_EQ(world.Get<engine::sdk::CloudPlatform>().LogLevel(), engine::sdk::CloudLogLevel::Error);
  // A number beyond the known levels ends at Assert and does not become an enum value without a
  // name.
  Debugging::SetCloudLogLevel(99);
  EXPECT_EQ(world.Get<engine::sdk::CloudPlatform>().LogLevel(), engine::sdk::CloudLogLevel::Assert);

  try {
    Debugging::FakeCrash();
    // Reached only when FakeCrash returns. An exception of another type passes the catch below and
    // fails the test through gtest.
    ADD_FAILURE() << "the fake crash did not throw";
  } catch (const std::runtime_error& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("[IGNORE]"));
  }
}

TEST_F(UtilitiesTest, CrossPromotionSettingsShipEmptyAndAreNeverShownInFull) {
  CrossPromotionConfig shipped;
  EXPECT_TRUE(shipped.API_KEY.empty());
  EXPECT_TRUE(shipped.API_SECRET.empty());
  EXPECT_EQ(shipped.Describe(), "CrossPromotionConfig (API_KEY empty, API_SECRET empty, BUILD 0)");

  CrossPromotionConfig configured{"k-1234-abcd", "s-9876-wxyz", 42};
  const std::string text = configured.Describe();
  // Neither value may appear in the description; it says only whether each one is set, so the text
  // can be logged.
  EXPECT_EQ(text.find("k-1234-abcd"), std::string::npos);
  EXPECT_EQ(text.find("s-9876-wxyz"), std::string::npos);
  EXPECT_NE(text.find("API_KEY set"), std::string::npos);
}

TEST_F(UtilitiesTest, LocalizedNamesAreAddedReplacedAndRemoved) {
  LocalizedNames names;
  EXPECT_EQ(names.GetName(SystemLanguage::German), std::nullopt);
  names.SetName(SystemLanguage::German, "Klinik");
  names.SetName(SystemLanguage::Turkish, "Klinik TR");
  names.SetName(SystemLanguage::German, "Arztpraxis");
  EXPECT_EQ(names.GetName(SystemLanguage::German), "Arztpraxis");
  // An empty name removes the entry. For French, which has none, it must not create one, so only
  // Turkish is left in the count below.
  names.SetName(SystemLanguage::German, "");
  names.SetName(SystemLanguage::French, "");
  EXPECT_EQ(names.GetName(SystemLanguage::German), std::nullopt);
  EXPECT_EQ(names.Names().size(), 1u);
  EXPECT_EQ(EditorRetrievedData().BuildNumber(), -1);
}

TEST_F(UtilitiesTest, RoutinesRunTheActionAfterGameTimeRealTimeOrACondition) {
  Host& host = world.CreateObject("Host").AddComponent<Host>();
  std::vector<std::string> ran;
  bool ready = false;
  // At half speed, 0.5 seconds of game time take 1 real second, which sets the game-time and
  // real-time routines apart.
  world.Time().timeScale = 0.5f;
  RoutineUtilities::DoAfterSeconds(host, 0.5f, [&] { ran.push_back("game"); });
  RoutineUtilities::DoAfterSecondsRealtime(host, 0.5f, [&] { ran.push_back("real"); });
  RoutineUtilities::DoAfterCondition(
      host, [&] { return ready; }, [&] { ran.push_back("condition"); });
  // The condition holds at once and there is no action: the routine has to end without calling the
  // null function.
  RoutineUtilities::DoAfterCondition(
      host, [] { return true; }, nullptr);
  // 0.6 real seconds are 0.3 game seconds: enough for the real-time wait, too short for the other.
  StepSeconds(0.6);
  EXPECT_EQ(ran, std::vector<std::string>{"real"}) << "game time runs at half speed";
  ready = true;
  StepSeconds(0.5);
  // After 1.1 real seconds, game time stands at 0.55. The condition turned true at the start of
  // this step, so its action runs before the game-time one, which is due about 0.4 seconds later.
  EXPECT_EQ(ran, (std::vector<std::string>{"real", "condition", "game"}));
}

TEST_F(UtilitiesTest, ABoxIsSharedAndAUnionKeepsEachElementOnce) {
  auto box = std::make_shared<AsRefWrapped<int>>(3);
  // Copying the pointer shares the one box, so the value set through alias is read back through
  // box.
  auto alias = box;
  alias->Set(5);
  EXPECT_EQ(static_cast<int>(*box), 5);
  AsRefWrapped<std::string> fromValue = std::string("x");
  EXPECT_EQ(fromValue.Value, "x");

  // Elements keep the order of their first appearance, and the repeated 3 within the first array
  // is dropped as well as the 1 that both share.
  EXPECT_EQ(ArrayUtilities::MergeDistinctAsNew(std::vector<int>{3, 1, 3}, std::vector<int>{1, 2}),
            (std::vector<int>{3, 1, 2}));
}

}  // namespace
}  // namespace Zembrio::Orvelle
