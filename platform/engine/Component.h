#pragma once
// A component on a scene object, with the lifecycle callbacks of the engine
// model the game was written for: Awake at the first activation in the
// hierarchy, OnEnable/OnDisable, Start once before the first Update, Update,
// LateUpdate, FixedUpdate, OnDestroy, application pause, physics callbacks.
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;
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
  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enableCalled = false;  // OnEnable ran and OnDisable has not since
  bool _destroying = false;
  bool _updates = true;        // takes part in Start/Update/LateUpdate/FixedUpdate
};

// The base of game scripts.
using Behaviour = Component;

}  // namespace engine
