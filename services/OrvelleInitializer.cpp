#include "services/OrvelleInitializer.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/StaticReset.h"

namespace Zembrio::Orvelle {

engine::LatchedEvent<> OrvelleInitializer::MainSceneLoaded;
bool OrvelleInitializer::_isMainSceneLoaded = false;

namespace {
[[maybe_unused]] const int resetRegistered = engine::StaticReset::Register([] { OrvelleInitializer::ResetStatics(); });

const engine::TypeInfo* FindType(std::string_view fullName) { return engine::TypeRegistry::Instance().Find(fullName); }
}  // namespace

void OrvelleInitializer::ResetStatics() {
  MainSceneLoaded.Clear();
  _isMainSceneLoaded = false;
}

bool OrvelleInitializer::DetectMiniGameSystem() {
  if (_detected) {
    engine::Debug::LogWarning("OrvelleInitializer: the mini-game system is hooked already");
    return _eventInfo.has_value();
  }
  _detected = true;

  const engine::TypeInfo* miniGameSystemType = FindType("Managers.MiniGameSystemManager");
  const engine::TypeInfo* levelManagerType = FindType("Managers.LevelManager");
  const engine::TypeInfo* microGameSystemType = nullptr;
  if (!miniGameSystemType) {
    miniGameSystemType = FindType("MiniGameSystem.Managers.MiniGameSystemManager");
    levelManagerType = FindType("MiniGameSystem.Managers.LevelManager");
    microGameSystemType = FindType("MiniGameSystem.Managers.MicroGameSystemManager");
  }
  // Without a mini-game system the main scene's first frame is the signal; that
  // comes with the boot scene.
  if (!miniGameSystemType) return false;

  if (levelManagerType) {
    const engine::TypeInfo* session = FindType(levelManagerType->fullName + "+SessionData");
    _isOldMGSystem = session && session->FindProperty("IsMiniGame");
  }

  if (_isOldMGSystem) {
    if (auto token = Hook(levelManagerType, "LevelSessionStarted", true, _eventInfo)) _miniGStartDelegate = *token;
  } else {
    if (auto token = Hook(miniGameSystemType, "MiniGameStarted", false, _eventInfo)) _miniGStartDelegate = *token;
    if (auto token = Hook(microGameSystemType, "MicroGameStarted", false, _microGameEventInfo))
      _microGStartDelegate = *token;
  }
  return _eventInfo.has_value() || _microGameEventInfo.has_value();
}

std::optional<engine::EventToken> OrvelleInitializer::Hook(const engine::TypeInfo* type, std::string_view eventName,
                                                           bool oldSystem, std::optional<engine::EventInfo>& info) {
  if (!type) return std::nullopt;
  const engine::EventInfo* found = type->FindEvent(eventName);
  if (!found || !found->add) return std::nullopt;
  // A copy: the registry may replace its entry while the hook lives.
  info = *found;
  engine::Weak<OrvelleInitializer> self(this);
  return info->add([self, oldSystem] {
    if (!self) return;
    if (oldSystem)
      self->OnLoadedWithOldMGSystem();
    else
      self->OnLoadedWithMGSystem();
  });
}

void OrvelleInitializer::OnLoadedWithMGSystem() {
  Unhook();
  RaiseMainSceneLoaded();
}

void OrvelleInitializer::OnLoadedWithOldMGSystem() {
  Unhook();
  RaiseMainSceneLoaded();
}

void OrvelleInitializer::Unhook() {
  if (_eventInfo && _eventInfo->remove) _eventInfo->remove(_miniGStartDelegate);
  if (_microGameEventInfo && _microGameEventInfo->remove) _microGameEventInfo->remove(_microGStartDelegate);
  _miniGStartDelegate = {};
  _microGStartDelegate = {};
}

void OrvelleInitializer::RaiseMainSceneLoaded() {
  if (_isMainSceneLoaded) return;
  _isMainSceneLoaded = true;
  MainSceneLoaded.Raise();
}

void OrvelleInitializer::OnDestroy() { Unhook(); }

}  // namespace Zembrio::Orvelle
