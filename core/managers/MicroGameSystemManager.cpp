#include "core/managers/MicroGameSystemManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/TypeRegistry.h"

namespace MiniGameSystem::Managers {

engine::Event<GameMechBehaviours::MicroGames::MicroGameManager&> MicroGameSystemManager::MicroGameStarted;

namespace {
[[maybe_unused]] const int resetRegistered =
    engine::StaticReset::Register([] { MicroGameSystemManager::ResetStatics(); });

// The services layer finds the start event by name to learn that the main scene runs.
[[maybe_unused]] const bool typeRegistered = [] {
  engine::TypeRegistry::Instance()
      .Register("MiniGameSystem.Managers.MicroGameSystemManager")
      .Event("MicroGameStarted", MicroGameSystemManager::MicroGameStarted);
  return true;
}();
}  // namespace

void MicroGameSystemManager::ResetStatics() { MicroGameStarted.Clear(); }

void MicroGameSystemManager::Initialize(const MicroGamesPrefabList& microGamesList) {
  _microGames = microGamesList.MicroGamePrefabs;
  engine::Debug::LogFormat("MicroGameSystemManager: {} micro-game addresses kept; opening micro games is not built yet",
                           _microGames.size());
}

}  // namespace MiniGameSystem::Managers
