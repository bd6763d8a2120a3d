#include "core/managers/RateUsManager.h"

#include "platform/engine/Log.h"

namespace MiniGameSystem::Managers {

void RateUsManager::Initialize() {
  engine::Debug::Log("RateUsManager: initialized; counting level completions is not built yet");
}

}  // namespace MiniGameSystem::Managers
