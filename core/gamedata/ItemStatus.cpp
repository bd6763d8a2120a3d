/*
 * Supplies the text of each ItemStatus from one table, built on the first call and shared
 * afterwards; a new status needs its own row.
 */
#include "core/gamedata/ItemStatus.h"

namespace MiniGameSystem::GameData {

const engine::EnumTable<ItemStatus>& EnumInfo<ItemStatus>::Table() {
  static const engine::EnumTable<ItemStatus> table{
      {ItemStatus::Selected, "Selected"},
      {ItemStatus::Unlock, "Unlock"},
      {ItemStatus::Lock, "Lock"},
      {ItemStatus::None, "None"},
  };
  return table;
}

}  // namespace MiniGameSystem::GameData
