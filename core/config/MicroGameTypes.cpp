/*
 * Supplies the names of the micro games as a table built on first use, and has the enum's type
 * object requested while the program starts.
 */
#include "core/config/MicroGameTypes.h"

namespace MiniGameSystem::GameData {

const engine::EnumTable<MicroGameTypes>& EnumInfo<MicroGameTypes>::Table() {
  // A function-local static is initialised once, on the first call, so it is ready even for
  // callers in other files' static initialisers. The strings double as analytics screen names, so
  // changing one changes what is reported.
  static const engine::EnumTable<MicroGameTypes> table{
      {MicroGameTypes::RewardedObjectPopupCharacterRW, "RewardedObjectPopupCharacterRW"},
      {MicroGameTypes::MysteryBox, "MysteryBox"},
      {MicroGameTypes::Spinner, "Spinner"},
      {MicroGameTypes::RewardedObjectPopupItemWithMoney, "RewardedObjectPopupItemWithMoney"},
      {MicroGameTypes::RewardedObjectPopupCharacterWithMoney, "RewardedObjectPopupCharacterWithMoney"},
      {MicroGameTypes::RewardedObjectPopupItemRW, "RewardedObjectPopupItemRW"},
      {MicroGameTypes::Toolset, "Toolset"},
      {MicroGameTypes::Chestroom, "Chestroom"},
      {MicroGameTypes::ChestroomKeySystem, "ChestroomKeySystem"},
      {MicroGameTypes::ProgressionSystem, "ProgressionSystem"},
      {MicroGameTypes::CustomizableCharacterPopupRW, "CustomizableCharacterPopupRW"},
      {MicroGameTypes::CustomizableCharacterPopupWithMoney, "CustomizableCharacterPopupWithMoney"},
      {MicroGameTypes::LevelUpSystem, "LevelUpSystem"},
  };
  return table;
}

namespace {
// Kept only for the effect of calling EnumType::Of at start-up; maybe_unused silences the warning
// about a variable that is not read.
[[maybe_unused]] const EnumType& registered = EnumType::Of<MicroGameTypes>();
}

}  // namespace MiniGameSystem::GameData
