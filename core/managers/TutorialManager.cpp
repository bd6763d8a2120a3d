#include "core/managers/TutorialManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/StaticReset.h"

namespace MiniGameSystem::Managers {

engine::Weak<TutorialManager> TutorialManager::_instance;

namespace {
[[maybe_unused]] const int resetRegistered = engine::StaticReset::Register([] { TutorialManager::ResetStatics(); });
}  // namespace

void TutorialManager::ResetStatics() { _instance.Reset(); }

void TutorialManager::Initialize() {
  _instance = this;
  engine::Debug::Log("TutorialManager: initialized; the tutorial hand is not built yet");
}

void TutorialManager::HideHand() {}

}  // namespace MiniGameSystem::Managers
