#pragma once
// Configuration asset: the attribution keys sent at the end of given levels.
#include <string>
#include <vector>

namespace MiniGameSystem::Managers {

struct TikTokEventKeyPair {
  int Level = 0;  // level number, counted from 1
  std::string Key;
};

struct TikTokEventKeyHolder {
  std::vector<TikTokEventKeyPair> Pairs;

  // The first pair of that level number; none when no pair has it.
  const TikTokEventKeyPair* PairOfLevel(int levelNumber) const {
    for (const TikTokEventKeyPair& pair : Pairs)
      if (pair.Level == levelNumber) return &pair;
    return nullptr;
  }
};

}  // namespace MiniGameSystem::Managers
