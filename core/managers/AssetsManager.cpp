/*
 * Registers a callback with the engine's static reset during static initialisation, which empties
 * the class-wide instance handle.
 */
#include "core/managers/AssetsManager.h"

#include "platform/engine/StaticReset.h"

namespace MiniGameSystem::Managers {

engine::Weak<AssetsManager> AssetsManager::_instance;

namespace {
[[maybe_unused]] const int resetRegistered = engine::StaticReset::Register([] { AssetsManager::ResetStatics(); });
}  // namespace

void AssetsManager::ResetStatics() { _instance.Reset(); }

}  // namespace MiniGameSystem::Managers
