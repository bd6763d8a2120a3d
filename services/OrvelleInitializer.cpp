/*
 * Boots the services from Awake and announces two milestones through latched events: the first
 * remote-configuration answer and the first sign that the main scene is running. Awake hooks its
 * handlers, starts the main scene's load held back, then puts the second start stage off by one
 * frame through RequestATT. When mini-game events could be hooked, the first start among them
 * raises MainSceneLoaded; otherwise OnSceneLoaded creates a tracker object that raises it. Both
 * paths meet in RaiseMainSceneLoaded, whose static flag lets only the first through.
 */
#include "services/OrvelleInitializer.h"

#include <clocale>
#include <locale>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "services/Orvelle.h"
#include "services/boot/BehaviourStartTracker.h"
#include "services/location/IPLocation.h"
#include "services/remoteconfig/RCManager.h"
#include "services/sessions/IOSATTConversionManager.h"
#include "services/utilities/InGameAdStubs.h"

namespace Zembrio::Orvelle {

namespace {
const engine::TypeInfo* FindType(std::string_view fullName) { return engine::TypeRegistry::Instance().Find(fullName); }
}  // namespace

void OrvelleInitializer::Awake() {
  engine::World& world = engine::World::Current();
  world.DontDestroyOnLoad(gameObject());
  Orvelle* facade = Orvelle::Instance();
  if (!facade) {
    engine::Debug::LogWarning("OrvelleInitializer: the scene has no Orvelle facade; the services do not start");
    return;
  }
  engine::Debug::Log("OrvelleInitializer: starting the services");
  facade->SetStaticFields();
  // Hooked before InitializeRemoteConfig, as the sceneLoaded handler is before LoadSceneAsync, so
  // that an answer or a load that finishes early still finds its handler.
  RCManager::FetchingCompleted.Add(this, &OrvelleInitializer::RCManagerOnFetchingCompleted);
  auto& scenes = world.Get<engine::SceneManager>();
  scenes.sceneLoaded.Add(this, &OrvelleInitializer::OnSceneLoaded);
  _sceneLoadedHooked = true;
  facade->InitializeRemoteConfig();
  // Settled before the load starts, because OnSceneLoaded reads the result to choose between the
  // mini-game hooks and the tracker.
  _miniGameSystemFound = DetectMiniGameSystem();

  asyncLevelLoadOperation = scenes.LoadSceneAsync(_mainSceneName, engine::LoadSceneMode::Single);
  if (asyncLevelLoadOperation) {
    asyncLevelLoadOperation->priority = 2147483647;
    asyncLevelLoadOperation->allowSceneActivation = false;
  }

  // Culture-neutral number and date text for the rest of the process.
  std::setlocale(LC_ALL, "C");
  // setlocale covers the C library; C++ streams take the global locale when they are constructed,
  // so those that exist already keep the one they have.
  std::locale::global(std::locale::classic());

  IPLocation::FetchCountry(*this);
  facade->InitializeAppTrackingManager();
  facade->InitializeAnalytics();
  IOSATTConversionManager::SkAdNetworkRegisterAppForNetworkAttribution();
  RequestATT([] {
    InGameAdInitializer::Initialize();
    // The facade is looked up again because this runs a frame later, when the pointer Awake held
    // may no longer be valid.
    if (Orvelle* registered = Orvelle::Instance()) registered->Initialize();
  });
}

void OrvelleInitializer::RequestATT(std::function<void()> onComplete) {
  StartCoroutine(RequestATTRoutine(std::move(onComplete)));
}

// The callback is taken by value so that it lives in the coroutine's frame; a reference would
// dangle once RequestATT returns at the first suspension.
engine::Routine OrvelleInitializer::RequestATTRoutine(std::function<void()> onComplete) {
  co_await engine::NextFrame{};
  if (onComplete) onComplete();
}

void OrvelleInitializer::RCManagerOnFetchingCompleted(bool /*result*/) {
  // Any answer counts, a failure or the time-out too; later refetches are not news.
  RCManager::FetchingCompleted.Remove(this, &OrvelleInitializer::RCManagerOnFetchingCompleted);
  if (statics->_isRCFetched) return;
  statics->_isRCFetched = true;
  RCFetchingCompleted.Raise();
}

void OrvelleInitializer::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode) {
  if (scene.name() != _mainSceneName) return;
  engine::World& world = engine::World::Current();
  world.Get<engine::SceneManager>().sceneLoaded.Remove(this, &OrvelleInitializer::OnSceneLoaded);
  _sceneLoadedHooked = false;
  if (_miniGameSystemFound) return;
  engine::GameObject& tracker = world.CreateObject("StartTracker");
  world.DontDestroyOnLoad(tracker);
  engine::Weak<engine::GameObject> trackerObject(&tracker);
  // The callback holds no pointer to this component, only a weak one to the tracker, so it still
  // works if the initializer is destroyed first. The tracker is destroyed after its one report.
  tracker.AddComponent<BehaviourStartTracker>().AddStarted([trackerObject] {
    RaiseMainSceneLoaded();
    if (trackerObject) engine::World::Current().Destroy(trackerObject.Get());
  });
}

bool OrvelleInitializer::DetectMiniGameSystem() {
  if (_detected) {
    engine::Debug::LogWarning("OrvelleInitializer: the mini-game system is hooked already");
    return _eventInfo.has_value();
  }
  _detected = true;

  const engine::TypeInfo* miniGameSystemType = FindType("Managers.MiniGameSystemManager");
  const engine::TypeInfo* levelManagerType = FindType("Managers.LevelManager");
  // Looked up only under the second set of names: when the manager is found under the first, this
  // stays null and Hook returns nothing for it.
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
    // The older system is recognised by its shape: a type such as
    // Managers.LevelManager+SessionData must exist and have an IsMiniGame property.
    _isOldMGSystem = session && session->FindProperty("IsMiniGame");
  }

  if (_isOldMGSystem) {
    if (auto token = Hook(levelManagerType, "LevelSessionStarted", true, _eventInfo)) _miniGStartDelegate = *token;
  } else {
    if (auto token = Hook(miniGameSystemType, "MiniGameStarted", false, _eventInfo)) _miniGStartDelegate = *token;
    if (auto token = Hook(microGameSystemType, "MicroGameStarted", false, _microGameEventInfo))
      _microGStartDelegate = *token;
  }
  // A manager type whose events cannot be hooked counts as not found, so OnSceneLoaded uses the
  // tracker instead of waiting for a start that never comes.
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
  if (statics->_isMainSceneLoaded) return;
  // Set before the raise, so handlers that ask IsMainSceneLoaded already get true.
  statics->_isMainSceneLoaded = true;
  MainSceneLoaded.Raise();
}

void OrvelleInitializer::OnDestroy() {
  Unhook();
  // Handlers bound to this component go with it.
}

}  // namespace Zembrio::Orvelle
