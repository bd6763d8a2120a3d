// SerializableEnum and the small scene utilities (sources in core/utilities).
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/config/EnumInfo.h"
#include "core/config/GameConfig.h"
#include "core/gamedata/CustomizableCharacterData.h"
#include "core/utilities/InSceneMaterialReplacer.h"
#include "core/utilities/ScoreSpriteChanger.h"
#include "core/utilities/SerializableEnum.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"

namespace SceneUtilitiesTestTypes {
// Checks three scene helpers: enumeration values stored as a type name plus a position, a replacer
// that swaps materials across mesh renderers, and a component that picks the sprites of score
// images. Sparse has gaps between its values, so a position (0, 1, 2) cannot pass for a value (0,
// 5, 9). The material fixture fills its scene in SetUp, while the sprite fixture waits for
// Place(), which lets a test change the configuration first.
enum class Sparse : int { Zero = 0, Five = 5, Nine = 9 };
}

template <>
struct MiniGameSystem::GameData::EnumInfo<SceneUtilitiesTestTypes::Sparse> {
  // The table is a function-local static: it is built on the first call, and the returned
  // reference stays valid for later callers.
  static const engine::EnumTable<SceneUtilitiesTestTypes::Sparse>& Table() {
    using SceneUtilitiesTestTypes::Sparse;
    // Listed out of order: positions follow the values.
    static const engine::EnumTable<Sparse> table{
        {Sparse::Nine, "Nine"}, {Sparse::Zero, "Zero"}, {Sparse::Five, "Five"}};
    return table;
  }
  // The tests spell this string out by hand as the stored type name, so both must change together.
  static constexpr std::string_view FullName = "SceneUtilitiesTestTypes.Sparse";
};

namespace MiniGameSystem::Utilities {
namespace {

using engine::LogCapture;
using engine::LogType;
using GameData::EnumType;
using GameData::EnumValue;
using SceneUtilitiesTestTypes::Sparse;

TEST(SerializableEnumTest, PositionIsCountedOverTheValuesInAscendingOrder) {
  EnumType::Of<Sparse>();  // the scene's enumeration is known to the program
  // Sorted by value the members are Zero, Five, Nine, so position 2 is Nine. Counting in the
  // table's listed order would give Five instead.
  const SerializableEnum stored("SceneUtilitiesTestTypes.Sparse", 2);
  EXPECT_EQ(stored.ToEnum(), EnumValue(Sparse::Nine));
  EXPECT_EQ(stored.ToEnum().As<Sparse>(), Sparse::Nine);
  EXPECT_EQ(SerializableEnum::Of(Sparse::Five).Value(), 1);
  EXPECT_EQ(SerializableEnum::Of(Sparse::Five).Type(), "SceneUtilitiesTestTypes.Sparse");
  // No member has the value 4. The result is -1, not the position of a neighbour such as Zero or
  // Five.
  EXPECT_EQ(SerializableEnum::Of(static_cast<Sparse>(4)).Value(), -1);
}

TEST(SerializableEnumTest, GameEnumerationsAreKnownByTheirFullNames) {
  // A nested type is joined to its enclosing class with a plus sign. Unlike Sparse, these types
  // are looked up without an EnumType::Of call in the test.
  const SerializableEnum item("MiniGameSystem.GameData.CustomizableCharacterData+HeadSlotTypes", 3);
  EXPECT_EQ(item.ToEnum(), EnumValue(GameData::CustomizableCharacterData::HeadSlotTypes::ThirdItem));
  const SerializableEnum game("MiniGameSystem.GameData.MiniGameTypes", 44);
  EXPECT_EQ(game.ToEnum().ToString(), "MiniGameTypes.LabColorSort");
}

TEST(SerializableEnumTest, UnknownTypesAndPositionsGiveNoValue) {
  MiniGameSystem::GameData::EnumType::Of<Sparse>();  // types are known once something has used them
  LogCapture log;
  EXPECT_FALSE(SerializableEnum("No.Such.Enum", 0).ToEnum().HasValue());
  EXPECT_TRUE(log.Contains(LogType::Error, "No.Such.Enum"));
  // Three members allow positions 0 to 2, so 3 is just past the end and -1 just before the start.
  // Each logs one message, which makes the count 2; the unknown type above is reported
  // differently.
  EXPECT_FALSE(SerializableEnum("SceneUtilitiesTestTypes.Sparse", 3).ToEnum().HasValue());
  EXPECT_FALSE(SerializableEnum("SceneUtilitiesTestTypes.Sparse", -1).ToEnum().HasValue());
  EXPECT_EQ(log.Count("has no member at position"), 2);
}

class InSceneMaterialReplacerTest : public ::testing::Test {
 protected:
  // Declared first because members are initialised in order and the references below point at
  // components created in this world.
  engine::World world;
  engine::MaterialPtr skin = std::make_shared<engine::Material>("Skin", "Standard");
  engine::MaterialPtr cloth = std::make_shared<engine::Material>("Cloth", "Standard");
  engine::MaterialPtr glass = std::make_shared<engine::Material>("Glass", "Unlit/Transparent");
  engine::MeshRenderer& body = world.CreateObject("Body").AddComponent<engine::MeshRenderer>();
  engine::MeshRenderer& arm = world.CreateObject("Arm").AddComponent<engine::MeshRenderer>();
  Scripts::Utilities::InSceneMaterialReplacer& replacer =
      world.CreateObject("Tools").AddComponent<Scripts::Utilities::InSceneMaterialReplacer>();

  void SetUp() override {
    // Skin repeats within one renderer and again on the other, to test both kinds of duplicate.
    // Glass has another shader and sits between the others, so a shifted slot would show.
    body.SetSharedMaterials({skin, glass, cloth, skin});
    arm.SetSharedMaterials({skin});
  }
};

TEST_F(InSceneMaterialReplacerTest, FindListsEachStandardMaterialOnce) {
  replacer.Find();
  // Body gives three entries (skin, cloth, skin) and arm gives one, so body fills indexes 0 to 2
  // and arm is at 3.
  ASSERT_EQ(replacer.MeshRenderers().size(), 4u);  // once per standard material slot
  EXPECT_EQ(replacer.MeshRenderers()[0].Get(), &body);
  EXPECT_EQ(replacer.MeshRenderers()[3].Get(), &arm);
  EXPECT_EQ(replacer.StandardMaterials(), (std::vector<engine::MaterialPtr>{skin, cloth}));
  ASSERT_EQ(replacer.Pairs().size(), 2u);
  EXPECT_EQ(replacer.Pairs()[0].MaterialToBeChanged, skin);
  // A new pair has no replacement until someone chooses one.
  EXPECT_EQ(replacer.Pairs()[0].ChangeWith, nullptr);

  // If the second run added to the first, there would be four pairs.
  replacer.Find();  // starts over
  EXPECT_EQ(replacer.Pairs().size(), 2u);
}

TEST_F(InSceneMaterialReplacerTest, ReplaceSwapsChosenMaterialsAndEmptiesUnchosenOnes) {
  replacer.Find();
  auto toon = std::make_shared<engine::Material>("Toon", "Toon");
  // Skin is the first pair because it is in the first slot found.
  replacer.Pairs()[0].ChangeWith = toon;  // skin -> toon; cloth left without replacement

  replacer.Replace();

  // Glass belongs to no pair and stays. Cloth has a pair with a null replacement, so its slot
  // becomes null instead of keeping cloth: choose a replacement for each pair before calling
  // Replace.
  EXPECT_EQ(body.sharedMaterials(), (std::vector<engine::MaterialPtr>{toon, glass, nullptr, toon}));
  EXPECT_EQ(arm.sharedMaterials(), (std::vector<engine::MaterialPtr>{toon}));
  EXPECT_TRUE(replacer.MeshRenderers().empty());
}

class ScoreSpriteChangerTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::Image& coinIcon = world.CreateObject("CoinIcon").AddComponent<engine::Image>();
  engine::Image& coinBurst = world.CreateObject("CoinBurst").AddComponent<engine::Image>();
  // Null until Place() has run.
  MiniGameSystemData::Scripts::Managers::ScoreSpriteChanger* changer = nullptr;

  void Place() {
    engine::GameObject& panel = world.CreateObject("Panel");
    changer = &panel.AddComponent<MiniGameSystemData::Scripts::Managers::ScoreSpriteChanger>();
    changer->_moneyIconSprite = "money_icon";
    changer->_moneyParticleSprite = "money_particle";
    changer->_xpIconSprite = "xp_icon";
    changer->_xpParticleSprite = "xp_particle";
    changer->_iconImages = {&coinIcon};
    changer->_particleImages = {&coinBurst};
    // The sprites are checked only after this step, by which time the fields above have been
    // filled in.
    world.Step(0.02f);
  }
};

TEST_F(ScoreSpriteChangerTest, MoneyIconsByDefault) {
  Place();
  EXPECT_EQ(coinIcon.sprite, "money_icon");
  EXPECT_EQ(coinBurst.sprite, "money_particle");
}

TEST_F(ScoreSpriteChangerTest, ExperienceIconsWhenMoneyIsShownAsExperience) {
  // Must come before Place(), since the sprites are chosen while it runs.
  GameData::GameConfig::SetUseXpForMoney(true);
  Place();
  EXPECT_EQ(coinIcon.sprite, "xp_icon");
  EXPECT_EQ(coinBurst.sprite, "xp_particle");
}

}  // namespace
}  // namespace MiniGameSystem::Utilities
