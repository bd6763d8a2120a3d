#pragma once
// Configuration asset of the main scene: every level that exists.
#include <vector>

#include "core/managers/LevelData.h"

namespace MiniGameSystem::Managers {

struct LevelDataList {
  std::vector<LevelData> Levels;
};

}  // namespace MiniGameSystem::Managers
