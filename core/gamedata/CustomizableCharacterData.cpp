/*
 * Keeps the worn head item and the reward index in memory and mirrors each change to the
 * preferences. Loading checks the saved item against the enumeration table, which also supplies
 * the item names. SetSlot and IsSlotNotEqual accept type-erased values and resolve them to the
 * head slot.
 */
#include "core/gamedata/CustomizableCharacterData.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/prefs/Preferences.h"

namespace MiniGameSystem::GameData {

using engine::Preferences;
using HeadSlotTypes = CustomizableCharacterData::HeadSlotTypes;

const engine::EnumTable<HeadSlotTypes>& EnumInfo<HeadSlotTypes>::Table() {
  static const engine::EnumTable<HeadSlotTypes> table{
      {HeadSlotTypes::DefaultItem, "DefaultItem"},
      {HeadSlotTypes::FirstItem, "FirstItem"},
      {HeadSlotTypes::SecondItem, "SecondItem"},
      {HeadSlotTypes::ThirdItem, "ThirdItem"},
  };
  return table;
}

namespace {
// Nothing reads this reference; its initialiser makes EnumType::Of run for the enumeration during
// static initialisation.
[[maybe_unused]] const EnumType& registered = EnumType::Of<HeadSlotTypes>();
}

void CustomizableCharacterData::LoadFromStorage() {
  _rewardLevelIndex = Preferences::GetInt(REWARDLEVELINDEXKEY, 0);
  LoadFromStoragePartial();
}

// Refreshes the head item alone and leaves the reward index as it is in memory.
void CustomizableCharacterData::LoadFromStoragePartial() {
  const int saved = Preferences::GetInt(HEADSLOTTYPEKEY, 0);
  const auto item = static_cast<HeadSlotTypes>(saved);
  // A saved 7 is outside 0 to 3, so the default item is worn. The stored 7 is not overwritten, and
  // the warning returns on each load until an item is set.
  if (!EnumInfo<HeadSlotTypes>::Table().IsDefined(item)) {
    engine::Debug::LogWarning(
        fmt::format("Saved head item {} is not a known item; the default item is worn instead", saved));
    _headSlotType = HeadSlotTypes::DefaultItem;
    return;
  }
  _headSlotType = item;
}

void CustomizableCharacterData::SetRewardLevelIndex(int value) {
  _rewardLevelIndex = value;
  Preferences::SetInt(REWARDLEVELINDEXKEY, value);
}

void CustomizableCharacterData::SetHeadSlotType(HeadSlotTypes value) {
  _headSlotType = value;
  Preferences::SetInt(HEADSLOTTYPEKEY, static_cast<int>(value));
}

void CustomizableCharacterData::SetSlot(const EnumValue& item, const std::function<void()>& onSuccess) {
  const std::optional<HeadSlotTypes> head = item.As<HeadSlotTypes>();
  if (!head) {
    engine::Debug::LogError(NotSuitableItemMessage);
    return;
  }
  // Saved before the callback, so onSuccess already sees the new item. Choosing the item already
  // worn also counts as success.
  SetHeadSlotType(*head);
  if (onSuccess) onSuccess();
}

bool CustomizableCharacterData::IsSlotNotEqual(const EnumType* slotType, const EnumValue& item) const {
  // Slot kinds are compared by address, which relies on EnumType::Of returning the same object
  // each time.
  if (slotType == &EnumType::Of<HeadSlotTypes>()) return !(item == EnumValue(_headSlotType));
  engine::Debug::LogError(
      fmt::format("Slot Type is not found : [{}]", slotType ? std::string(slotType->Name()) : std::string("None")));
  return false;
}

}  // namespace MiniGameSystem::GameData
