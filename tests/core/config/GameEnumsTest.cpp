/*
 * Checks the name tables of three enumerations and what is derived from them: parsing, game
 * letters, level variants and values that carry their enumeration type. The numbers matter as much
 * as the names, because other code casts plain integers to these types and computes letters from
 * them. Inserting or moving a member therefore shifts the values after it and breaks the pinned
 * pairs here.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/config/EnumInfo.h"
#include "core/config/GameConfig.h"
#include "core/config/LevelIDs.h"
#include "core/config/MicroGameTypes.h"
#include "core/config/MiniGameTypes.h"

namespace MiniGameSystem::GameData {
namespace {

TEST(GameEnums, TablesCoverEveryValueInOrder) {
  const auto& games = EnumInfo<MiniGameTypes>::Table();
  // Asserted before the loops below, which index the table up to this count.
  ASSERT_EQ(games.Count(), static_cast<std::size_t>(MiniGameTypesCount));
  const auto& levels = EnumInfo<LevelIDs>::Table();
  ASSERT_EQ(levels.Count(), static_cast<std::size_t>(LevelIDsCount));
  const auto& micro = EnumInfo<MicroGameTypes>::Table();
  ASSERT_EQ(micro.Count(), static_cast<std::size_t>(MicroGameTypesCount));
  // Entry i must hold value i, so a table written in another order than the enumeration fails
  // here.
  for (int i = 0; i < MiniGameTypesCount; ++i) EXPECT_EQ(static_cast<int>(games.Entries()[i].first), i);
  for (int i = 0; i < LevelIDsCount; ++i) EXPECT_EQ(static_cast<int>(levels.Entries()[i].first), i);
  for (int i = 0; i < MicroGameTypesCount; ++i) EXPECT_EQ(static_cast<int>(micro.Entries()[i].first), i);

  EXPECT_EQ(ToString(MiniGameTypes::BugTherapy), "BugTherapy");
  // Pins numbers to names near the ends of each enumeration, which catches a member inserted in
  // between.
  EXPECT_EQ(ToString(static_cast<MiniGameTypes>(44)), "LabColorSort");
  EXPECT_EQ(ToString(static_cast<LevelIDs>(0)), "Aa");
  EXPECT_EQ(ToString(static_cast<LevelIDs>(115)), "ATz");
  EXPECT_EQ(ToString(static_cast<MicroGameTypes>(0)), "RewardedObjectPopupCharacterRW");
  EXPECT_EQ(ToString(static_cast<MicroGameTypes>(12)), "LevelUpSystem");
  // The kinds run from 0 to 44, so 45 is one past the last.
  EXPECT_EQ(ToString(static_cast<MiniGameTypes>(45)), "");
}

TEST(GameEnums, NamesParseExactly) {
  EXPECT_EQ(TryParse<MiniGameTypes>("PieringHero"), MiniGameTypes::PieringHero);
  EXPECT_EQ(TryParse<MiniGameTypes>("pieringhero"), std::nullopt);
  // A number is not accepted in place of a name, even though 3 is a valid value.
  EXPECT_EQ(TryParse<MiniGameTypes>("3"), std::nullopt);
  EXPECT_EQ(TryParse<MiniGameTypes>(" SunBurn"), std::nullopt);
  EXPECT_EQ(TryParse<LevelIDs>("ABb"), LevelIDs::ABb);
  EXPECT_EQ(TryParse<LevelIDs>("Zz"), std::nullopt);
  EXPECT_EQ(TryParse<MicroGameTypes>("Spinner"), MicroGameTypes::Spinner);
}

// The game letter of a kind is bijective base 26 of value + 1, and every level but ATz
// belongs to the kind its letter names.
TEST(GameEnums, GameLettersTieLevelsToMiniGameKinds) {
  EXPECT_EQ(GameLetterOf(MiniGameTypes::BugTherapy), "A");
  EXPECT_EQ(GameLetterOf(MiniGameTypes::MagnetCoin), "Z");
  // Value 26 becomes 27, which is 1 * 26 + 1 and gives "AA". LabColorSort is 44, so 45 is 1 * 26 +
  // 19, and the 19th letter gives "AS".
  EXPECT_EQ(GameLetterOf(static_cast<MiniGameTypes>(26)), "AA");
  EXPECT_EQ(GameLetterOf(MiniGameTypes::LabColorSort), "AS");
  // Works on a plain index, so it also gives a letter for 45, which is no kind.
  EXPECT_EQ(GameLetterOfIndex(45), "AT");

  std::set<std::string> kindLetters;
  for (int i = 0; i < MiniGameTypesCount; ++i) kindLetters.insert(GameLetterOfIndex(i));
  // As many different letters as kinds, so no two kinds share one.
  EXPECT_EQ(kindLetters.size(), 45u);

  std::set<std::string> levelLetters;
  for (auto& [id, name] : EnumInfo<LevelIDs>::Table().Entries()) {
    const std::string letter = GameLetterOf(id);
    levelLetters.insert(letter);
    // "AT" names no kind, so the checks below do not apply. The letter is inserted before this
    // line, so it still counts toward the total.
    if (id == LevelIDs::ATz) continue;
    EXPECT_TRUE(kindLetters.count(letter)) << name;
    // Rebuilds the name from its parts: for Mc the letter is "M" and the variant index 2 gives
    // 'c'.
    EXPECT_EQ(std::string(name), letter + static_cast<char>('a' + VariantIndexOf(id)));
  }
  // The 45 letters of the kinds plus "AT" from the skipped level.
  EXPECT_EQ(levelLetters.size(), 46u);
  EXPECT_EQ(GameLetterOf(LevelIDs::ABb), "AB");
  EXPECT_EQ(GameLetterOf(LevelIDs::AHa), "AH");
  EXPECT_EQ(GameLetterOf(LevelIDs::Ya), "Y");
  EXPECT_EQ(GameLetterOf(LevelIDs::ATz), "AT");
  EXPECT_EQ(VariantIndexOf(LevelIDs::Mc), 2);
}

TEST(GameEnums, EveryLevelOfTheLocalOrderExists) {
  for (const std::string& item : GameConfig::LocalLevelOrder()) {
    // Skips the micro-game number in front of the level name. An item made of digits alone would
    // make substr throw, and digits after the name would stay and fail the parse.
    const std::size_t first = item.find_first_not_of("0123456789");
    EXPECT_TRUE(TryParse<LevelIDs>(item.substr(first))) << item;
  }
}

TEST(GameEnums, MicroGameNumbersAreValuePlusOne) {
  // The level order's micro-game number k stands for value k - 1.
  EXPECT_EQ(static_cast<MicroGameTypes>(1 - 1), MicroGameTypes::RewardedObjectPopupCharacterRW);
  EXPECT_EQ(static_cast<MicroGameTypes>(3 - 1), MicroGameTypes::Spinner);
  EXPECT_EQ(static_cast<MicroGameTypes>(4 - 1), MicroGameTypes::RewardedObjectPopupItemWithMoney);
  EXPECT_EQ(static_cast<MicroGameTypes>(5 - 1), MicroGameTypes::RewardedObjectPopupCharacterWithMoney);
  EXPECT_EQ(static_cast<MicroGameTypes>(6 - 1), MicroGameTypes::RewardedObjectPopupItemRW);
}

TEST(EnumValues, CarryTheirTypeAndCompareByTypeAndValue) {
  const EnumValue earWax(MiniGameTypes::EarWax);
  EXPECT_TRUE(earWax.Is<MiniGameTypes>());
  EXPECT_FALSE(earWax.Is<LevelIDs>());
  EXPECT_EQ(earWax.As<MiniGameTypes>(), MiniGameTypes::EarWax);
  EXPECT_EQ(earWax.As<LevelIDs>(), std::nullopt);
  // Same number, other enumeration.
  EXPECT_FALSE(earWax == EnumValue(static_cast<LevelIDs>(static_cast<int>(MiniGameTypes::EarWax))));
  EXPECT_EQ(earWax.ToString(), "MiniGameTypes.EarWax");
  EXPECT_EQ(EnumValue().ToString(), "None");
  EXPECT_EQ(EnumValue(), EnumValue());

  // The lookup takes the full dotted name; the short name finds nothing, as the last check shows.
  const EnumType* type = EnumType::Find("MiniGameSystem.GameData.LevelIDs");
  ASSERT_NE(type, nullptr);
  // Compares addresses, so both ways must lead to one shared description of the type.
  EXPECT_EQ(type, &EnumType::Of<LevelIDs>());
  EXPECT_EQ(type->Name(), "LevelIDs");
  // Values 0 to 115, with ATz as the last.
  EXPECT_EQ(type->Members().size(), 116u);
  EXPECT_EQ(EnumType::Find("LevelIDs"), nullptr);
}

}  // namespace
}  // namespace MiniGameSystem::GameData
