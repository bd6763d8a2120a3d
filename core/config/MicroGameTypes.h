#pragma once
// The 13 micro games around the levels. The value indexes the micro-game template
// list and the open-condition table; the name is the analytics screen name.
#include "core/config/EnumInfo.h"

namespace MiniGameSystem::GameData {

enum class MicroGameTypes : int {
  RewardedObjectPopupCharacterRW = 0,
  MysteryBox = 1,
  Spinner = 2,
  RewardedObjectPopupItemWithMoney = 3,
  RewardedObjectPopupCharacterWithMoney = 4,
  RewardedObjectPopupItemRW = 5,
  Toolset = 6,
  Chestroom = 7,
  ChestroomKeySystem = 8,
  ProgressionSystem = 9,
  CustomizableCharacterPopupRW = 10,
  CustomizableCharacterPopupWithMoney = 11,
  LevelUpSystem = 12,
};

inline constexpr int MicroGameTypesCount = 13;

template <>
struct EnumInfo<MicroGameTypes> {
  static const engine::EnumTable<MicroGameTypes>& Table();
  static constexpr std::string_view FullName = "MiniGameSystem.GameData.MicroGameTypes";
};

}  // namespace MiniGameSystem::GameData
