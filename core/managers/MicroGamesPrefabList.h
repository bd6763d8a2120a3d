#pragma once
// Configuration asset: the micro-game templates by address, indexed by the
// MicroGameTypes value.
#include <vector>

#include "platform/assets/AssetReference.h"

namespace MiniGameSystem::Managers {

struct MicroGamesPrefabList {
  std::vector<engine::AssetReference> MicroGamePrefabs;
};

}  // namespace MiniGameSystem::Managers
