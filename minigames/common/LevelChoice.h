#pragma once
// The level set-up a variant index plays, for managers whose scene holds
// several set-ups side by side: the one at index mod count is shown and the
// others hidden, so their tools and colliders stay out of play.
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"

namespace MiniGames::Common {

// index mod count, a negative index counted back from the end; count must be positive.
inline std::size_t WrappedIndex(int index, std::size_t count) {
  const auto n = static_cast<int>(count);
  return static_cast<std::size_t>(((index % n) + n) % n);
}

// The chosen set-up, shown alone; none, with an error naming `owner`, when the
// scene has no set-ups (nothing is divided or indexed then).
template <typename LevelT>
LevelT* ShowLevelAt(const std::vector<engine::Weak<LevelT>>& levels, int index, std::string_view owner) {
  if (levels.empty()) {
    engine::Debug::LogErrorFormat("{}: the scene has no level set-ups; the game cannot start", owner);
    return nullptr;
  }
  const std::size_t chosen = WrappedIndex(index, levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (LevelT* level = levels[i].Get()) level->gameObject().SetActive(i == chosen);
  return levels[chosen].Get();
}

}  // namespace MiniGames::Common
