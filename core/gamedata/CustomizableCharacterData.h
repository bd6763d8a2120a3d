#pragma once
// The player's customizable doctor: the equipped head item and how far the player has
// come in the item unlock order, both saved at once when they change.
#include <functional>
#include <string_view>

#include "core/config/EnumInfo.h"

namespace MiniGameSystem::GameData {

class CustomizableCharacterData {
 public:
  enum class HeadSlotTypes : int {
    DefaultItem = 0,
    FirstItem = 1,
    SecondItem = 2,
    ThirdItem = 3,
  };

  static constexpr std::string_view REWARDLEVELINDEXKEY = "__REWARDLEVELINDEXKEY__";
  static constexpr std::string_view HEADSLOTTYPEKEY = "__HEADSLOTTYPEKEY__";
  static constexpr std::string_view NotSuitableItemMessage = "NotSuitableItem";

  void LoadFromStorage();
  void LoadFromStoragePartial();

  int RewardLevelIndex() const { return _rewardLevelIndex; }
  void SetRewardLevelIndex(int value);
  HeadSlotTypes HeadSlotType() const { return _headSlotType; }
  void SetHeadSlotType(HeadSlotTypes value);

  // Equips a head item and runs onSuccess; any other value (or none) logs
  // NotSuitableItemMessage and changes nothing.
  void SetSlot(const EnumValue& item, const std::function<void()>& onSuccess);
  // Whether the slot of that kind holds an item other than `item`. An unknown slot kind
  // logs "Slot Type is not found : [name]" and answers false (nothing to offer).
  bool IsSlotNotEqual(const EnumType* slotType, const EnumValue& item) const;

 private:
  int _rewardLevelIndex = 0;
  HeadSlotTypes _headSlotType = HeadSlotTypes::DefaultItem;
};

template <>
struct EnumInfo<CustomizableCharacterData::HeadSlotTypes> {
  static const engine::EnumTable<CustomizableCharacterData::HeadSlotTypes>& Table();
  static constexpr std::string_view FullName = "MiniGameSystem.GameData.CustomizableCharacterData+HeadSlotTypes";
};

// A scene-set holder of one enumeration value; no behaviour of its own.
struct CharacterSlotWrapper {
  EnumValue myEnum;
};

}  // namespace MiniGameSystem::GameData
