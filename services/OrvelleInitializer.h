#pragma once
// The boot scene's start of the services, in a fixed order: the facade's
// fields, remote configuration, the main scene loaded with its activation held
// back (the loading screen releases it), the invariant culture, the country
// lookup, attribution and analytics, the install date, and the facade's second
// stage one frame later. It finds the mini-game system's managers by name in
// the engine's type registry and raises MainSceneLoaded once, on the first
// mini-game or micro-game start.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/SceneManager.h"
#include "platform/engine/Routine.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Statics.h"
#include "platform/engine/TypeRegistry.h"

namespace Zembrio::Orvelle {

class OrvelleInitializer final : public engine::Component {
  struct StaticState {
    engine::LatchedEvent<> MainSceneLoaded;
    bool _isMainSceneLoaded = false;
    engine::LatchedEvent<> RCFetchingCompleted;
    bool _isRCFetched = false;
    std::shared_ptr<engine::SceneLoadOperation> asyncLevelLoadOperation;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // Raised once; a handler added after the raise runs at once instead of being kept.
  static inline engine::LatchedEvent<>& MainSceneLoaded = statics->MainSceneLoaded;
  static bool IsMainSceneLoaded() { return statics->_isMainSceneLoaded; }
  // Raised once, on the first remote-configuration answer; replays like MainSceneLoaded.
  static inline engine::LatchedEvent<>& RCFetchingCompleted = statics->RCFetchingCompleted;
  static bool IsRCFetched() { return statics->_isRCFetched; }
  // The held main-scene load; the loading screen allows its activation.
  static inline std::shared_ptr<engine::SceneLoadOperation>& asyncLevelLoadOperation = statics->asyncLevelLoadOperation;

  // Set with the scene.
  std::string _mainSceneName = "MainScene";

  // The boot sequence.
  void Awake() override;

  void RequestATT(std::function<void()> onComplete);
  static engine::Routine RequestATTRoutine(std::function<void()> onComplete);

  // Hooks the start events: "MiniGameStarted" of the mini-game system manager
  // and "MicroGameStarted" of the micro-game system manager, each looked up as
  // "Managers.<Type>" and then "MiniGameSystem.Managers.<Type>". Run after the
  // World is created (the game's events are reset with it). False, with
  // nothing hooked, when the mini-game system is not found.
  bool DetectMiniGameSystem();

  void OnDestroy() override;

  // Back to the state of a new process, as every new World starts.
  static void ResetStatics() { statics.Reset(); }

 private:
  std::optional<engine::EventToken> Hook(const engine::TypeInfo* type, std::string_view eventName, bool oldSystem,
                                         std::optional<engine::EventInfo>& info);
  void RCManagerOnFetchingCompleted(bool result);
  void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
  void OnLoadedWithMGSystem();
  void OnLoadedWithOldMGSystem();
  void Unhook();
  static void RaiseMainSceneLoaded();

  bool _miniGameSystemFound = false;
  bool _sceneLoadedHooked = false;

  bool _isOldMGSystem = false;
  bool _detected = false;
  std::optional<engine::EventInfo> _eventInfo;
  std::optional<engine::EventInfo> _microGameEventInfo;
  engine::EventToken _miniGStartDelegate;
  engine::EventToken _microGStartDelegate;
};

}  // namespace Zembrio::Orvelle
