/*
 * Checks what the character wears on its head, first as saved data and then as visible objects.
 * CustomizableCharacterData keeps the worn item and the reward index in preferences and refuses
 * values that are not head items. CustomizableCharacterBehaviour takes a worn item, given directly
 * or asked from the manager, and switches the objects of its wrappers on or off to match. Items
 * travel as values that carry their enumeration along with the number, so equal numbers of
 * different enumerations stay apart.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/config/MiniGameTypes.h"
#include "core/gamedata/CustomizableCharacterBehaviour.h"
#include "core/gamedata/CustomizableCharacterData.h"
#include "core/gamedata/GameDataManager.h"
#include "core/utilities/SerializableEnum.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/prefs/Preferences.h"

namespace MiniGameSystem::GameData {
namespace {

using engine::LogCapture;
using engine::LogType;
using engine::Preferences;
using HeadSlotTypes = CustomizableCharacterData::HeadSlotTypes;
using MiniGameSystem::Utilities::SerializableEnum;

// The log capture lives as long as the test, so refusals can be checked by message as well as by
// their lack of effect.
class CustomizableCharacterDataTest : public ::testing::Test {
 protected:
  engine::World world;
  LogCapture log;
  CustomizableCharacterData data;
};

TEST_F(CustomizableCharacterDataTest, FreshInstallWearsTheDefaultItem) {
  data.LoadFromStorage();
  EXPECT_EQ(data.RewardLevelIndex(), 0);
  EXPECT_EQ(data.HeadSlotType(), HeadSlotTypes::DefaultItem);
}

// 2 maps to SecondItem. 9 matches no head item, so the default is worn and a warning names the
// number; the partial load is enough to read the item again.
TEST_F(CustomizableCharacterDataTest, LoadsWhatWasSavedAndRefusesAnUnknownItem) {
  Preferences::SetInt("__REWARDLEVELINDEXKEY__", 3);
  Preferences::SetInt("__HEADSLOTTYPEKEY__", 2);
  data.LoadFromStorage();
  EXPECT_EQ(data.RewardLevelIndex(), 3);
  EXPECT_EQ(data.HeadSlotType(), HeadSlotTypes::SecondItem);

  Preferences::SetInt("__HEADSLOTTYPEKEY__", 9);
  data.LoadFromStoragePartial();
  EXPECT_EQ(data.HeadSlotType(), HeadSlotTypes::DefaultItem);
  EXPECT_TRUE(log.Contains(LogType::Warning, "Saved head item 9"));
}

// The callback runs for an accepted item and not for a refused one. Both an empty value and a
// value of another enumeration are refused, each with its own log entry, and the worn item stays.
TEST_F(CustomizableCharacterDataTest, SetSlotTakesOnlyHeadItems) {
  int succeeded = 0;
  data.SetSlot(EnumValue(HeadSlotTypes::FirstItem), [&] { ++succeeded; });
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(Preferences::GetInt("__HEADSLOTTYPEKEY__", -1), 1);

  data.SetSlot(EnumValue(), [&] { ++succeeded; });
  data.SetSlot(EnumValue(MiniGameTypes::StethoscopeMaster), [&] { ++succeeded; });
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(log.Count("NotSuitableItem"), 2);
  EXPECT_EQ(data.HeadSlotType(), HeadSlotTypes::FirstItem);
}

// The answer is false when the item is already worn and true when it differs. A slot type the data
// does not know also answers false, so the error in the log is what tells that case from a match.
TEST_F(CustomizableCharacterDataTest, SlotComparison) {
  data.SetHeadSlotType(HeadSlotTypes::ThirdItem);
  const EnumType& head = EnumType::Of<HeadSlotTypes>();
  EXPECT_FALSE(data.IsSlotNotEqual(&head, EnumValue(HeadSlotTypes::ThirdItem)));
  EXPECT_TRUE(data.IsSlotNotEqual(&head, EnumValue(HeadSlotTypes::FirstItem)));
  EXPECT_TRUE(log.Entries().empty());

  EXPECT_FALSE(data.IsSlotNotEqual(&EnumType::Of<MiniGameTypes>(), EnumValue(MiniGameTypes::BugTherapy)));
  EXPECT_TRUE(log.Contains(LogType::Error, "Slot Type is not found : [MiniGameTypes]"));
}

// The character sits on its own object while the three wearables are separate ones, so hiding an
// item never hides the model.
class CustomizableCharacterBehaviourTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::GameObject& model = world.CreateObject("Doctor");
  engine::GameObject& cap = world.CreateObject("Cap");
  engine::GameObject& hat = world.CreateObject("Hat");
  engine::GameObject& hair = world.CreateObject("Hair");
  CustomizableCharacterBehaviour& character = model.AddComponent<CustomizableCharacterBehaviour>();
};

// Wrappers that do not match are switched off and not just left alone, because objects start out
// active.
TEST_F(CustomizableCharacterBehaviourTest, OnlyTheWornItemsObjectsAreShown) {
  character._headItems = {{SerializableEnum::Of(HeadSlotTypes::DefaultItem), {&hair}},
                          {SerializableEnum::Of(HeadSlotTypes::FirstItem), {&cap}},
                          {SerializableEnum::Of(HeadSlotTypes::SecondItem), {&hat}}};
  character.UpdateCharacterView(HeadSlotTypes::FirstItem);
  EXPECT_FALSE(hair.activeSelf());
  EXPECT_TRUE(cap.activeSelf());
  EXPECT_FALSE(hat.activeSelf());

  // Without a manager the default item is worn.
  character.UpdateCharacterView();
  EXPECT_TRUE(hair.activeSelf());
  EXPECT_FALSE(cap.activeSelf());
}

// FirstItem has no wrapper here. The view must not keep showing an earlier item in that case, so
// both listed objects go dark.
TEST_F(CustomizableCharacterBehaviourTest, AnItemWithoutWrapperHidesEveryWrapper) {
  character._headItems = {{SerializableEnum::Of(HeadSlotTypes::DefaultItem), {&hair}},
                          {SerializableEnum::Of(HeadSlotTypes::SecondItem), {&hat}}};
  character.UpdateCharacterView(EnumValue(HeadSlotTypes::FirstItem));
  EXPECT_FALSE(hair.activeSelf());
  EXPECT_FALSE(hat.activeSelf());
}

// Wrappers are applied in list order, and each sets its objects to whether it matches. For
// FirstItem the cap is switched on by the first wrapper and off by the second; for SecondItem it
// is off, then on.
TEST_F(CustomizableCharacterBehaviourTest, AnObjectUnderTwoWrappersEndsAsTheLaterOneLeavesIt) {
  character._headItems = {{SerializableEnum::Of(HeadSlotTypes::FirstItem), {&cap}},
                          {SerializableEnum::Of(HeadSlotTypes::SecondItem), {&cap}}};
  character.UpdateCharacterView(HeadSlotTypes::FirstItem);
  EXPECT_FALSE(cap.activeSelf());
  character.UpdateCharacterView(HeadSlotTypes::SecondItem);
  EXPECT_TRUE(cap.activeSelf());
}

TEST_F(CustomizableCharacterBehaviourTest, KeysOfAnotherEnumerationNeverMatch) {
  // Same position, same number, other enumeration.
  character._headItems = {{SerializableEnum::Of(MiniGameTypes::BabyDetector), {&cap}}};
  // Comparing the number alone would leave the cap visible.
  character.UpdateCharacterView(HeadSlotTypes::FirstItem);
  EXPECT_FALSE(cap.activeSelf());
}

// The saved 2 is in place before the manager starts, so an update without an argument shows
// SecondItem. This is the counterpart of the call without a manager, which falls back to the
// default item.
TEST_F(CustomizableCharacterBehaviourTest, FollowsTheManagersWornItem) {
  Preferences::SetInt("__HEADSLOTTYPEKEY__", 2);
  world.CreateObject("GameDataManager").AddComponent<Managers::GameDataManager>().Initialize();
  character._headItems = {{SerializableEnum::Of(HeadSlotTypes::SecondItem), {&hat}},
                          {SerializableEnum::Of(HeadSlotTypes::DefaultItem), {&hair}}};
  character.UpdateCharacterView();
  EXPECT_TRUE(hat.activeSelf());
  EXPECT_FALSE(hair.activeSelf());
}

}  // namespace
}  // namespace MiniGameSystem::GameData
