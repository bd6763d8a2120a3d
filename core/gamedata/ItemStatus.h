#pragma once
// State of one rewarded item of a mini-game, as saved under its item key.
#include "core/config/EnumInfo.h"

namespace MiniGameSystem::GameData {

enum class ItemStatus : int {
  Selected = 0,
  Unlock = 1,
  Lock = 2,
  None = 3,
};

template <>
struct EnumInfo<ItemStatus> {
  static const engine::EnumTable<ItemStatus>& Table();
  static constexpr std::string_view FullName = "MiniGameSystem.GameData.ItemStatus";
};

}  // namespace MiniGameSystem::GameData
