#pragma once
// Everything of one running game or test: clocks, scenes and objects,
// routines, the libraries' systems, the main-thread queue. One frame is
// Step(dt); see docs/architecture.md for the order of a frame.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SlotBits.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldSystem.h"

namespace engine {

namespace detail {
// Dense ids of the world's service types, so World::Get is an indexed read.
std::size_t NextServiceId();
template <typename T>
std::size_t ServiceId() {
  static const std::size_t id = NextServiceId();
  return id;
}
}  // namespace detail

struct WorldOptions {
  std::uint64_t seed = 1;
  float fixedDeltaTime = 0.02f;
  std::string firstSceneName = "Scene";
};

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world game code runs in; there is one at a time.
  static World& Current();
  static World* CurrentOrNull();

  // --- frames ---
  void Step(float dt);
  void StepFrames(int frames, float dt = 1.0f / 60.0f);
  // Steps frames of dt until `seconds` of unscaled time have passed.
  void StepSeconds(double seconds, float dt = 1.0f / 60.0f);
  TimeState& Time() { return _time; }
  const TimeState& Time() const { return _time; }
  void SetUtcClock(std::function<std::chrono::system_clock::time_point()> clock) { _utcClock = std::move(clock); }
  // Empty while the system's clock is read.
  const std::function<std::chrono::system_clock::time_point()>& UtcClock() const { return _utcClock; }
  std::chrono::system_clock::time_point UtcNow() const;

  // Work for the main thread, from any thread; runs at the start of the next frame.
  void Post(std::function<void()> work);

  // --- objects ---
  GameObject& CreateObject(std::string_view name = "GameObject", Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr, bool worldPositionStays = false);
  // Runs `build` with Awake and OnEnable held back, then gives them to every
  // object it created, in creation order.
  void Construct(const std::function<void()>& build);
  // Deferred to the end of the frame (or `delay` seconds of game time later).
  void Destroy(GameObject* object, float delay = 0);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject& object);
  // Moves a tree out of every scene: kept, never found by scene queries (asset prototypes).
  void MoveToAssets(GameObject& object);

  GameObject* Find(std::string_view name) const;  // active objects only
  std::vector<GameObject*> RootObjects(const Scene& scene) const;
  // In creation order; destroyed objects (IsAlive() false) stay until the list is compacted.
  const std::vector<std::unique_ptr<GameObject>>& AllObjects() const { return _objects; }
  // Queries without inactive objects walk only the active ones: most objects
  // alive are inactive templates and popups.
  // A type query reads the lists of the classes that are a T, so it costs what
  // the T's alive cost, not what every object costs. Transforms are not listed
  // (every object has one): their queries walk the objects.
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    if constexpr (kWalksObjects<T>) {
      ForEachQueryable(includeInactive, [&](const GameObject& o) {
        found = o.GetComponent<T>();
        return found == nullptr;
      });
    } else {
      const Component* first = nullptr;
      ForEachListedAs<T>(includeInactive, [&](const Component& c, T* t) {
        if (!first || CreatedBefore(c, *first)) {
          first = &c;
          found = t;
        }
      });
    }
    return found;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    if constexpr (kWalksObjects<T>) {
      ForEachQueryable(includeInactive, [&](const GameObject& o) {
        for (auto& c : o._components)
          if (auto* t = ComponentCast<T>(c.get()); t && !c->_destroying) out.push_back(t);
        return true;
      });
    } else {
      std::vector<std::pair<const Component*, T*>> found;
      ForEachListedAs<T>(includeInactive, [&](const Component& c, T* t) { found.emplace_back(&c, t); });
      // Object by object in creation order, each object's in its own order, as a walk over the objects finds them.
      auto earlier = [](const auto& a, const auto& b) { return CreatedBefore(*a.first, *b.first); };
      if (!std::is_sorted(found.begin(), found.end(), earlier)) std::sort(found.begin(), found.end(), earlier);
      out.reserve(found.size());
      for (const auto& [c, t] : found) out.push_back(t);
    }
    return out;
  }

  // --- scenes ---
  Scene& ActiveScene() { return *_activeScene; }
  Scene& CreateScene(std::string_view name);
  void SetActiveScene(Scene& scene) { _activeScene = &scene; }
  Scene& DontDestroyOnLoadScene() { return *_dontDestroyScene; }
  // Destroys the scene's objects at once (no deferral: a scene load replaces them).
  // From inside a frame the objects are gone at once too; only the freeing of
  // their memory waits for the frame's end, so no component is skipped or repeated.
  void UnloadScene(Scene& scene);
  std::vector<Scene*> Scenes() const;

  // Tells every active component of a pause or a return (OnApplicationPause).
  void SendApplicationPause(bool paused);

  // --- services of the world ---
  RoutineScheduler& Routines() { return _routines; }

  // The world's instance of T, created on first use. A T derived from
  // WorldSystem takes part in the frame.
  template <typename T>
  T& Get() {
    if (T* found = TryGet<T>()) return *found;
    return Install(std::make_unique<T>(*this));
  }
  template <typename T>
  T* TryGet() const {
    const std::size_t id = detail::ServiceId<T>();
    return id < _services.size() ? static_cast<T*>(_services[id].get()) : nullptr;
  }
  // Installing a T again replaces the previous one.
  template <typename T>
  T& Install(std::unique_ptr<T> service) {
    const std::size_t id = detail::ServiceId<T>();
    if (T* previous = TryGet<T>()) {
      if constexpr (std::is_base_of_v<WorldSystem, T>) std::erase(_systems, static_cast<WorldSystem*>(previous));
      std::erase(_serviceOrder, id);
    }
    T& ref = *service;
    if constexpr (std::is_base_of_v<WorldSystem, T>) _systems.push_back(&ref);
    if (id >= _services.size()) _services.resize(id + 1);
    _services[id] = std::shared_ptr<void>(std::move(service));
    _serviceOrder.push_back(id);
    return ref;
  }

  // Internal: the object and component lifecycle.
  void OnComponentAdded(Component& component);
  void OnParentChanged(GameObject& object);
  void OnActiveChanged(GameObject& object);
  void OnComponentEnabledChanged(Component& component);

 private:
  bool IsQueryable(const GameObject& o, bool includeInactive) const {
    return o.IsAlive() && !o._destroyQueued && o._scene != nullptr && o._scene != _assetScene &&
           (includeInactive || o._activeInHierarchy);
  }
  // Visits the objects scene queries find, in creation order, until visit returns false.
  template <typename F>
  void ForEachQueryable(bool includeInactive, F&& visit) const {
    if (includeInactive) {
      for (auto& o : _objects)
        if (IsQueryable(*o, true) && !visit(static_cast<const GameObject&>(*o))) return;
      return;
    }
    _activeObjects.ForEach([&](std::size_t slot) {
      const GameObject& o = *_objects[slot];
      return o._destroyQueued || visit(o);
    });
  }
  template <typename T>
  static constexpr bool kWalksObjects = std::is_base_of_v<T, Transform> || std::is_base_of_v<Transform, T>;
  // Calls visit(component, as T) for each listed component that is a T and that
  // a query finds, class by class; whether a class is a T is settled once.
  template <typename T, typename F>
  void ForEachListedAs(bool includeInactive, F&& visit) const {
    const std::uint32_t id = detail::QueryTypeId<std::remove_cv_t<T>>();
    if (id >= _classIsA.size()) _classIsA.resize(id + 1);
    std::vector<ClassAnswer>& answers = _classIsA[id];
    if (answers.size() < _byClass.size()) answers.resize(_byClass.size(), ClassAnswer::Unknown);
    for (std::size_t k = 0; k < _byClass.size(); ++k) {
      ClassAnswer& answer = answers[k];
      if (answer == ClassAnswer::No) continue;
      for (Component* c : _byClass[k].members) {
        if (!c) continue;
        T* t = ComponentCast<T>(c);
        answer = t ? ClassAnswer::Yes : ClassAnswer::No;
        if (!t) break;
        if (!c->_destroying && IsQueryable(c->gameObject(), includeInactive))
          visit(static_cast<const Component&>(*c), t);
      }
    }
  }
  void ListComponent(Component& component);
  void UnlistComponent(Component& component);
  // Keeps the object's bit in _activeObjects as its flags and scene change.
  void SyncActiveObject(const GameObject& o) {
    _activeObjects.Set(o._slot, o.IsAlive() && o._activeInHierarchy && o._scene != nullptr && o._scene != _assetScene);
  }
  void MoveTreeToScene(GameObject& root, Scene* scene);
  void Awaken(Component& c);
  void Deactivate(Component& c);
  void PropagateActivation(GameObject& root);
  void RunFixedSteps();
  void RunStarts();
  void DestroyQueued();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void ForgetUpdates(Component& component);
  // Frame passes: who each pass calls, kept as the flags it reads change.
  void SetEnableCalled(Component& component, bool called);
  void SyncPasses(Component& component);
  void RunPass(detail::FramePass pass, void (Component::*callback)());
  // Frees what was destroyed and closes the gaps (never during a traversal).
  void Compact();
  void RunPosted();

  // Marks a walk over _behaviours or _objects by index: compaction waits until it ends.
  struct Traversal {
    explicit Traversal(World& w) : world(w) { ++world._traversals; }
    ~Traversal() { --world._traversals; }
    World& world;
  };

  WorldOptions _options;
  TimeState _time;
  std::function<std::chrono::system_clock::time_point()> _utcClock;
  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene* _activeScene = nullptr;
  Scene* _dontDestroyScene = nullptr;
  Scene* _assetScene = nullptr;
  std::vector<std::unique_ptr<GameObject>> _objects;
  // A bit per slot of _objects: alive, active in the hierarchy and in a scene (not the assets').
  SlotBits _activeObjects;
  // The components of each concrete class, for type queries (transforms aside).
  struct ClassMembers {
    std::vector<Component*> members;  // as attached; null once destroyed
    std::size_t dead = 0;
  };
  std::vector<ClassMembers> _byClass;
  std::unordered_map<const detail::ComponentClass*, std::size_t> _classIndex;
  // Per query type id, per class of _byClass: is it a T.
  enum class ClassAnswer : std::uint8_t { Unknown, Yes, No };
  mutable std::vector<std::vector<ClassAnswer>> _classIsA;
  bool _unlistedComponents = false;
  std::vector<Component*> _behaviours;  // creation order; null once destroyed
  // Per frame pass, a bit per slot of _behaviours: set while the component there
  // has started, is enabled and active, and its class overrides that callback.
  // A pass walks the set bits, so it calls exactly whom a check at each slot would.
  std::array<SlotBits, detail::FramePasses> _passSlots;
  std::vector<Component*> _pendingStart;  // may hold destroyed components until compaction
  // Destroyed components wait here, and destroyed objects in _objects, until the
  // frame's compaction frees them (or the end of the traversal that destroyed them).
  std::vector<std::unique_ptr<Component>> _graveyard;
  std::size_t _deadObjects = 0;
  std::size_t _deadBehaviours = 0;
  int _traversals = 0;
  struct DelayedDestroy {
    Weak<GameObject> object;
    double at;
  };
  std::vector<Weak<GameObject>> _destroyQueue;
  std::vector<Weak<Component>> _componentDestroyQueue;
  std::vector<DelayedDestroy> _delayedDestroy;
  int _constructionDepth = 0;
  RoutineScheduler _routines;
  std::vector<std::shared_ptr<void>> _services;  // by service id; empty where not created
  std::vector<std::size_t> _serviceOrder;
  std::vector<WorldSystem*> _systems;
  std::mutex _postedMutex;
  std::vector<std::function<void()>> _posted;
  int _nextSceneHandle = 1;
};

}  // namespace engine
