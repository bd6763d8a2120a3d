#pragma once
// Learns that the game's main scene runs: it finds the mini-game system's
// managers by name in the engine's type registry and raises MainSceneLoaded
// once, on the first mini-game or micro-game start. The rest of the boot
// sequence comes with the boot scene.
#include <optional>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/TypeRegistry.h"

namespace Zembrio::Orvelle {

class OrvelleInitializer final : public engine::Component {
 public:
  // Raised once; a handler added after the raise runs at once instead of being kept.
  static engine::LatchedEvent<> MainSceneLoaded;
  static bool IsMainSceneLoaded() { return _isMainSceneLoaded; }

  // Hooks the start events: "MiniGameStarted" of the mini-game system manager
  // and "MicroGameStarted" of the micro-game system manager, each looked up as
  // "Managers.<Type>" and then "MiniGameSystem.Managers.<Type>". Run after the
  // World is created (the game's events are reset with it). False, with
  // nothing hooked, when the mini-game system is not found.
  bool DetectMiniGameSystem();

  void OnDestroy() override;

  // Back to the state of a new process; run by every new World.
  static void ResetStatics();

 private:
  std::optional<engine::EventToken> Hook(const engine::TypeInfo* type, std::string_view eventName, bool oldSystem,
                                         std::optional<engine::EventInfo>& info);
  void OnLoadedWithMGSystem();
  void OnLoadedWithOldMGSystem();
  void Unhook();
  static void RaiseMainSceneLoaded();

  static bool _isMainSceneLoaded;

  bool _isOldMGSystem = false;
  bool _detected = false;
  std::optional<engine::EventInfo> _eventInfo;
  std::optional<engine::EventInfo> _microGameEventInfo;
  engine::EventToken _miniGStartDelegate;
  engine::EventToken _microGStartDelegate;
};

}  // namespace Zembrio::Orvelle
