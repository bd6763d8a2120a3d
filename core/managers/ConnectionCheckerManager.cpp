#include "core/managers/ConnectionCheckerManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/StaticReset.h"

namespace MiniGameSystem::Managers {

engine::Weak<ConnectionCheckerManager> ConnectionCheckerManager::_instance;

namespace {
[[maybe_unused]] const int resetRegistered =
    engine::StaticReset::Register([] { ConnectionCheckerManager::ResetStatics(); });
}  // namespace

void ConnectionCheckerManager::ResetStatics() { _instance.Reset(); }

void ConnectionCheckerManager::Initialize() { _instance = this; }

bool ConnectionCheckerManager::CheckIsConnectionValid() { return true; }

void ConnectionCheckerManager::OpenPopup() {
  engine::Debug::Log("ConnectionCheckerManager: the no-connection popup is not built yet");
}

// Closing a popup that never opened does nothing.
void ConnectionCheckerManager::ClosePopup() {}

}  // namespace MiniGameSystem::Managers
