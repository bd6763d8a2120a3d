/*
 * Checks the static game settings: their built-in values, their setters and getters, and the text
 * splitter behind the list settings. The settings are reached through static calls but go back to
 * the built-in values with each new world, so the fixture holds a world to give each test a fresh
 * start. Lists and maps go in and come out as copies, so changing one outside leaves the stored
 * settings alone. Lookups by game letter or setting key match the exact text.
 */
#include "core/config/GameConfig.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "platform/engine/World.h"

namespace MiniGameSystem::GameData {
namespace {

using Strings = std::vector<std::string>;

// The separator is the three characters quote, comma, quote, and quotes at the outer ends are
// dropped. For "AJ",",": the split after AJ leaves a comma and a quote, and dropping that quote
// leaves the comma as the second item. A bare comma does not split, so AJ,T stays one item.
TEST(StringListFormat, SplitsOnQuoteCommaQuoteOnly) {
  struct Case {
    const char* text;
    Strings items;
  };
  // Raw strings keep the quotes readable: the text under test is what stands between the
  // parentheses.
  const std::vector<Case> cases{
      {R"("AJ","T","AH")", {"AJ", "T", "AH"}},
      {R"(AJ","T)", {"AJ", "T"}},
      {R"("AJ")", {"AJ"}},
      {R"(""AJ"")", {"AJ"}},
      {"", {""}},
      {R"("")", {""}},
      {R"("AJ","","T")", {"AJ", "", "T"}},
      {R"("AJ",",")", {"AJ", ","}},
      // A blank after the comma is no separator: the neighbours stay one item, quotes and all.
      {R"("AJ", "T","AH")", {R"(AJ", "T)", "AH"}},
      {R"(AJ,T)", {"AJ,T"}},
      {R"( "AJ" )", {R"( "AJ" )"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GameConfig::CSVToStringArray(c.text), c.items);
  }
}

class GameConfigTest : public ::testing::Test {
 protected:
  // Not named by the tests, but creating it puts the static settings back to their built-in
  // values. Without it a test would see what an earlier one had set.
  engine::World world;
};

// Reads the settings before any setter runs, so a changed default has to be changed here too.
TEST_F(GameConfigTest, BuiltInValues) {
  EXPECT_TRUE(GameConfig::LevelOrder().empty());
  EXPECT_TRUE(GameConfig::FrontMicroGameOrder().empty());
  EXPECT_TRUE(GameConfig::EndMicroGameOrder().empty());
  // Thirteen letters; two other tests in this suite check that size, so a longer or shorter list
  // affects them as well.
  EXPECT_EQ(GameConfig::GamesHavingPrimaryMoneyBubble(),
            (Strings{"AJ", "T", "AH", "AA", "W", "V", "J", "D", "M", "H", "AL", "AQ", "AN"}));
  EXPECT_TRUE(GameConfig::GamesHavingSecondaryMoneyBubble().empty());
  EXPECT_TRUE(GameConfig::GamesHavingKeyBubble().empty());
  EXPECT_TRUE(GameConfig::GamesHavingToolset().empty());
  EXPECT_TRUE(GameConfig::GamesHavingTutorialHand().empty());
  EXPECT_FALSE(GameConfig::UseSound());
  EXPECT_FALSE(GameConfig::UseSkipFailScreen());
  EXPECT_FALSE(GameConfig::UseDelayForFail());
  EXPECT_FALSE(GameConfig::IsDescriptionsActive());
  EXPECT_EQ(GameConfig::RateUsShowInEachXCall(), 9999);
  EXPECT_EQ(GameConfig::ShowRateUsAfterLevel(), 9999);
  EXPECT_EQ(GameConfig::NormalChestMinScore(), 50);
  EXPECT_EQ(GameConfig::NormalChestMaxScore(), 500);
  EXPECT_EQ(GameConfig::MegaChestMinScore(), 750);
  EXPECT_EQ(GameConfig::MegaChestMaxScore(), 1500);
  EXPECT_EQ(GameConfig::ProgressionCycle(), 0);
  EXPECT_FALSE(GameConfig::UseXpForMoney());
  EXPECT_FALSE(GameConfig::InGameUiEnabled());
  EXPECT_FALSE(GameConfig::LevelUpSystemEnabled());
  EXPECT_EQ(GameConfig::LevelUpSystemGap(), 4);
  EXPECT_TRUE(GameConfig::IsNoConnectionPopupActive());
  EXPECT_TRUE(GameConfig::CustomizableCharacterRewardedItemUnlockOrder().empty());
  EXPECT_EQ(GameConfig::GetMiniGameConfig(MiniGameTypes::BugTherapy),
            (GameConfig::MiniGameSettings{{"UIEnabled", "1"}}));
  EXPECT_EQ(GameConfig::GetMiniGameConfig(MiniGameTypes::SunBurn), (GameConfig::MiniGameSettings{{"UIEnabled", "1"}}));
  // A kind without settings gives no map at all, which differs from having an empty one.
  EXPECT_EQ(GameConfig::GetMiniGameConfig(MiniGameTypes::EyeTest), std::nullopt);
}

TEST_F(GameConfigTest, ListReadsAreCopies) {
  GameConfig::SetLevelOrder({LevelIDs::Aa});
  // The getter returns by value, so this adds to a temporary that is gone at the end of the
  // statement. The three lines after it do the same with other lists.
  GameConfig::LevelOrder().push_back(LevelIDs::Ba);
  GameConfig::FrontMicroGameOrder().push_back(3);
  GameConfig::GamesHavingPrimaryMoneyBubble().clear();
  GameConfig::GamesHavingKeyBubble().push_back("A");

  // The one level set above is still alone, so the added one never reached the stored order.
  EXPECT_EQ(GameConfig::LevelOrder(), std::vector<LevelIDs>{LevelIDs::Aa});
  EXPECT_TRUE(GameConfig::FrontMicroGameOrder().empty());
  EXPECT_EQ(GameConfig::GamesHavingPrimaryMoneyBubble().size(), 13u);
  EXPECT_FALSE(GameConfig::CanGameShowCollectableKeys("A"));
}

TEST_F(GameConfigTest, SettersStoreACopyOfTheGivenList) {
  Strings games{"A", "AB"};
  GameConfig::SetKeyUsingGames(games);
  // Changes the caller's list after the call, which would show up below if the setter had kept a
  // reference.
  games.push_back("C");
  EXPECT_EQ(GameConfig::GamesHavingKeyBubble(), (Strings{"A", "AB"}));
}

TEST_F(GameConfigTest, GameLetterListsMatchExactly) {
  GameConfig::SetSecondaryMoneyBubbleGames({"AB"});
  GameConfig::SetToolsetUsingGames({"S"});
  GameConfig::SetTutorialHandGames({"AH", ""});

  EXPECT_TRUE(GameConfig::CanGameShowPrimaryMoneyBubble("AJ"));
  EXPECT_FALSE(GameConfig::CanGameShowPrimaryMoneyBubble("aj"));
  // "A" is the start of stored letters such as "AJ" and "AH", yet it is not an entry itself, so
  // neither prefixes nor substrings count.
  EXPECT_FALSE(GameConfig::CanGameShowPrimaryMoneyBubble("A"));
  EXPECT_TRUE(GameConfig::CanGameShowSecondaryMoneyBubble("AB"));
  EXPECT_FALSE(GameConfig::CanGameShowSecondaryMoneyBubble("B"));
  EXPECT_TRUE(GameConfig::CanGameShowToolset("S"));
  EXPECT_TRUE(GameConfig::CanGameTutorialHand("AH"));
  EXPECT_TRUE(GameConfig::CanGameTutorialHand(""));
  // The trailing blank makes it a different text; nothing is trimmed before the comparison.
  EXPECT_FALSE(GameConfig::CanGameTutorialHand("AH "));
}

TEST_F(GameConfigTest, DescriptionsByGameLetter) {
  EXPECT_EQ(GameConfig::GetMiniGameDescription("A"), "Heal The Wounds!");
  // The texts are compared to the character, including the blank before the exclamation mark.
  EXPECT_EQ(GameConfig::GetMiniGameDescription("F"), "Cool Him !");
  EXPECT_EQ(GameConfig::GetMiniGameDescription("AR"), "Move The Stretchers");
  EXPECT_EQ(GameConfig::GetMiniGameDescription("B"), "");
  EXPECT_EQ(GameConfig::GetMiniGameDescription("AS"), "");
  EXPECT_EQ(GameConfig::GetMiniGameDescription("AT"), "");
  EXPECT_EQ(GameConfig::GetMiniGameDescription("a"), "");
}

TEST_F(GameConfigTest, PerMiniGameSettingsAddReplaceAndCreateMaps) {
  // The three calls cover the three outcomes: this one replaces the value of an existing key, the
  // next adds a key to the same map, and the last creates a map for a kind that had none.
  GameConfig::SetMiniGameConfig(MiniGameTypes::BugTherapy, "UIEnabled", "0");
  GameConfig::SetMiniGameConfig(MiniGameTypes::BugTherapy, "Speed", "1.5");
  GameConfig::SetMiniGameConfig(MiniGameTypes::LabColorSort, "Tubes", "6");

  // Compares the whole map, so a leftover or doubled key would fail as well.
  EXPECT_EQ(GameConfig::GetMiniGameConfig(MiniGameTypes::BugTherapy),
            (GameConfig::MiniGameSettings{{"Speed", "1.5"}, {"UIEnabled", "0"}}));
  EXPECT_EQ(GameConfig::GetMiniGameConfigValue(MiniGameTypes::LabColorSort, "Tubes"), "6");
  // Setting keys are case-sensitive too.
  EXPECT_EQ(GameConfig::GetMiniGameConfigValue(MiniGameTypes::LabColorSort, "tubes"), std::nullopt);
  // A kind without a map and a map without the key give the same result, so a caller cannot tell
  // them apart here.
  EXPECT_EQ(GameConfig::GetMiniGameConfigValue(MiniGameTypes::EarWax, "Tubes"), std::nullopt);
  // SunBurn starts with the same contents as BugTherapy, and must not change when BugTherapy does.
  EXPECT_EQ(GameConfig::GetMiniGameConfig(MiniGameTypes::SunBurn), (GameConfig::MiniGameSettings{{"UIEnabled", "1"}}));

  // The returned map is a copy.
  auto settings = GameConfig::GetMiniGameConfig(MiniGameTypes::LabColorSort);
  (*settings)["Tubes"] = "9";
  EXPECT_EQ(GameConfig::GetMiniGameConfigValue(MiniGameTypes::LabColorSort, "Tubes"), "6");
}

TEST_F(GameConfigTest, UnlockOrderOutsideItsRangeIsNone) {
  // The unlock order is still empty, so index 0 is out of range along with the rest.
  for (int index : {-1, 0, 1, 100})
    EXPECT_FALSE(GameConfig::GetCustomizableCharacterRewardedItemAtLevel(index).HasValue());

  // With one item stored, index 0 is the one valid index; 1 is just past the end and -1 just
  // before the start.
  GameConfig::SetCustomizableCharacterRewardedItemUnlockOrder({EnumValue(MiniGameTypes::EarWax)});
  EXPECT_EQ(GameConfig::GetCustomizableCharacterRewardedItemAtLevel(0), EnumValue(MiniGameTypes::EarWax));
  EXPECT_FALSE(GameConfig::GetCustomizableCharacterRewardedItemAtLevel(1).HasValue());
  EXPECT_FALSE(GameConfig::GetCustomizableCharacterRewardedItemAtLevel(-1).HasValue());
}

// Manages its own worlds instead of using the fixture, since the point is what happens between two
// of them.
TEST(GameConfigWorlds, EveryNewWorldStartsFromTheBuiltInValues) {
  {
    // Changes settings of several kinds, including lists, flags, numbers and maps, so that a field
    // left out of the reset shows up in the second world.
    engine::World first;
    GameConfig::LevelOrderParser(R"("1Ba","Ca4")");
    GameConfig::SetPrimaryMoneyBubbleGames({"A"});
    GameConfig::SetUseSound(true);
    GameConfig::SetRateUsShowInEachXCall(3);
    GameConfig::SetLevelUpSystemGap(-2);
    GameConfig::SetNoConnectionPopupActive(false);
    GameConfig::SetProgressionCycle(5);
    // Creates a map for a kind that has none built in, so the reset must remove it and not just
    // restore old values.
    GameConfig::SetMiniGameConfig(MiniGameTypes::EyeTest, "K", "V");
    GameConfig::SetMiniGameConfig(MiniGameTypes::BugTherapy, "UIEnabled", "0");
    GameConfig::SetCustomizableCharacterRewardedItemUnlockOrder({EnumValue(MiniGameTypes::EarWax)});
    GameConfig::LevelOrderParse();
  }
  // Nothing is reset by hand between the two worlds; the fresh values must come from the change of
  // world.
  engine::World second;
  EXPECT_TRUE(GameConfig::LevelOrder().empty());
  EXPECT_TRUE(GameConfig::FrontMicroGameOrder().empty());
  EXPECT_TRUE(GameConfig::EndMicroGameOrder().empty());
  EXPECT_EQ(GameConfig::GamesHavingPrimaryMoneyBubble().size(), 13u);
  EXPECT_FALSE(GameConfig::UseSound());
  EXPECT_EQ(GameConfig::RateUsShowInEachXCall(), 9999);
  EXPECT_EQ(GameConfig::LevelUpSystemGap(), 4);
  EXPECT_TRUE(GameConfig::IsNoConnectionPopupActive());
  EXPECT_EQ(GameConfig::ProgressionCycle(), 0);
  EXPECT_EQ(GameConfig::GetMiniGameConfig(MiniGameTypes::EyeTest), std::nullopt);
  // The value replaced by "0" in the first world is back at "1".
  EXPECT_EQ(GameConfig::GetMiniGameConfigValue(MiniGameTypes::BugTherapy, "UIEnabled"), "1");
  EXPECT_TRUE(GameConfig::CustomizableCharacterRewardedItemUnlockOrder().empty());
  EXPECT_EQ(GameConfig::LocalLevelOrderParsedString(), "");
}

}  // namespace
}  // namespace MiniGameSystem::GameData
