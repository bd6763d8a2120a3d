#pragma once
// A level index looked up in one of the scene's per-level lists: an index the
// list does not have is logged and wrapped into it, so a level given a wrong
// index still plays; an empty list gives none.
#include <cstddef>
#include <optional>
#include <string_view>

#include "minigames/common/LevelChoice.h"
#include "platform/engine/Log.h"

namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts {

inline std::optional<std::size_t> BedIndex(int index, std::size_t count, std::string_view what) {
  if (count == 0) {
    engine::Debug::LogErrorFormat("{}: the scene has none for level index {}", what, index);
    return std::nullopt;
  }
  if (index >= 0 && static_cast<std::size_t>(index) < count) return static_cast<std::size_t>(index);
  const std::size_t wrapped = Common::WrappedIndex(index, count);
  engine::Debug::LogErrorFormat("{}: level index {} is out of range (the scene has {}); index {} is used instead", what,
                                index, count, wrapped);
  return wrapped;
}

}  // namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts
