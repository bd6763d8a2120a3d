#include "core/minigame/MiniGameManager.h"

namespace MiniGameSystem {

MiniGameManager::~MiniGameManager() = default;

}  // namespace MiniGameSystem
