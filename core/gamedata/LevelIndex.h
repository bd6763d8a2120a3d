#pragma once
// The growing level index: the saved level and the session's index count every
// level played, and only the play-list lookup takes it modulo the list's length.
#include <limits>

namespace MiniGameSystem::GameData {

// The index after `index`. At the largest int it steps back by whole passes
// through a play list of `playListLength` levels instead of overflowing, so the
// position in the list still moves on by one and the index stays positive.
constexpr int FollowingLevelIndex(int index, int playListLength) {
  if (index < std::numeric_limits<int>::max()) return index + 1;
  return playListLength > 0 ? index - playListLength + 1 : index;
}

// The number shown to the player: the index counted from 1, without overflow.
constexpr long long DisplayedLevelNumber(int index) { return static_cast<long long>(index) + 1; }

}  // namespace MiniGameSystem::GameData
