#pragma once
// A component on a scene object, with the lifecycle callbacks of the engine
// model the game was written for: Awake at the first activation in the
// hierarchy, OnEnable/OnDisable, Start once before the first Update, Update,
// LateUpdate, FixedUpdate, OnDestroy, application pause, physics callbacks.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;
class Component;

namespace detail {

// Dense ids for the types components are asked for by (classes and interfaces).
std::uint32_t NextQueryTypeId();
template <typename T>
std::uint32_t QueryTypeId() {
  static const std::uint32_t id = NextQueryTypeId();
  return id;
}

// What one concrete component class is to queries: per queried type, where that
// base sits in the class, or that it is not one. Each (class, queried type) is
// settled by one dynamic_cast, the first time it is asked; every later query is
// an indexed read. Queries run on the world's thread.
class ComponentClass {
 public:
  // Which of Update, LateUpdate and FixedUpdate the class overrides (bits by FramePass).
  explicit ComponentClass(std::uint8_t passes = 0xff) : _passes(passes) {}
  bool Overrides(std::size_t pass) const { return (_passes >> pass) & 1u; }

  template <typename T>
  T* Cast(Component* c) const;

 private:
  std::uint8_t _passes;
  static constexpr std::int32_t kUnknown = std::numeric_limits<std::int32_t>::min();
  static constexpr std::int32_t kNotABase = kUnknown + 1;
  mutable std::vector<std::int32_t> _offsets;  // by query type id
};

// The callbacks the world calls on every pass of a frame, in their order in FramePasses.
enum FramePass : std::size_t { UpdatePass, LateUpdatePass, FixedUpdatePass, FramePasses };

// True when T's callback is Component's own empty one. An override anywhere
// between, or a name the lookup cannot settle, counts as an override.
template <typename T>
concept KeepsBaseUpdate = requires {
  requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
};
template <typename T>
concept KeepsBaseLateUpdate = requires {
  requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
};
template <typename T>
concept KeepsBaseFixedUpdate = requires {
  requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
};

template <typename T>
constexpr std::uint8_t OverriddenPasses() {
  return static_cast<std::uint8_t>((KeepsBaseUpdate<T> ? 0u : 1u << UpdatePass) |
                                   (KeepsBaseLateUpdate<T> ? 0u : 1u << LateUpdatePass) |
                                   (KeepsBaseFixedUpdate<T> ? 0u : 1u << FixedUpdatePass));
}

// The one descriptor of a concrete class; GameObject::AddComponent gives it to each instance.
template <typename T>
const ComponentClass& ClassOf() {
  static const ComponentClass c(OverriddenPasses<T>());
  return c;
}

}  // namespace detail

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const { return *_transform; }
  World& world() const;
  const std::string& name() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool HasStarted() const { return _started; }

  // Does nothing (with a log line) when the object is inactive in the hierarchy.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  template <typename T>
  T* GetComponent() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

 protected:
  Component() = default;
  // For components with no per-frame work (renderers, UI): kept out of Start/Update/LateUpdate/FixedUpdate.
  struct NoUpdates {};
  explicit Component(NoUpdates) : _updates(false) {}

 private:
  friend class GameObject;
  friend class World;
  friend class Transform;
  friend class RoutineScheduler;
  template <typename T>
  friend T* ComponentCast(Component* c);
  GameObject* _gameObject = nullptr;
  Transform* _transform = nullptr;                 // the object's, kept here for the hot paths
  const detail::ComponentClass* _class = nullptr;  // the concrete class, set when attached
  std::size_t _updateSlot = 0;                     // index in the world's update list
  std::size_t _classSlot = 0;                      // index in the world's list of its class
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enableCalled = false;  // OnEnable ran and OnDisable has not since
  bool _destroying = false;
  bool _updates = true;          // takes part in Start/Update/LateUpdate/FixedUpdate
  bool _hostedRoutines = false;  // a routine was ever started on it: stopping needs a look
};

// The base of game scripts.
using Behaviour = Component;

// The component as a T (a class it is or derives from, or an interface it
// implements), or null: dynamic_cast's answer without its cost.
template <typename T>
T* ComponentCast(Component* c) {
  if (!c) return nullptr;
  if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
    return c;
  } else {
    if (!c->_class) return dynamic_cast<T*>(c);
    return c->_class->Cast<T>(c);
  }
}

template <typename T>
T* detail::ComponentClass::Cast(Component* c) const {
  const std::uint32_t id = QueryTypeId<std::remove_cv_t<T>>();
  if (id >= _offsets.size()) _offsets.resize(id + 1, kUnknown);
  std::int32_t& offset = _offsets[id];
  if (offset == kUnknown) {
    T* t = dynamic_cast<T*>(c);
    offset =
        t ? static_cast<std::int32_t>(reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c)) : kNotABase;
  }
  if (offset == kNotABase) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}

}  // namespace engine
