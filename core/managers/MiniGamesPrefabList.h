#pragma once
// Configuration asset: the mini-game templates by address, indexed by the
// MiniGameTypes value.
#include <vector>

#include "platform/assets/AssetReference.h"

namespace MiniGameSystem::Managers {

struct MiniGamesPrefabList {
  std::vector<engine::AssetReference> MiniGamePrefabs;
};

}  // namespace MiniGameSystem::Managers
