#pragma once
// The pointer event system of one world: ray casts each finger's position
// (interface graphics first, then colliders through the cameras), keeps one
// PointerEventData per finger and sends the handler notifications. Fed by the
// InputSystem; read by game code for selection, hover and touch tracking.
//
// Who gets what, per finger:
// - selection: a press on an object with a select-on-press handler (or below it)
//   selects it; a press anywhere else clears the selection;
// - press: the first object, from the topmost hit up through its parents, with a
//   pointer-down handler (else a click handler or a ui Button); that object keeps
//   the press;
// - drags: the first object from the press hit upwards with a drag handler, from
//   the first move with a non-zero delta (no threshold), wherever the finger goes;
// - up: the pressed object; click: the pressed object, when the finger lifts over
//   a hit whose click handler is that object;
// - enter/exit: every object between the hovered hit and the root, as the topmost
//   hit changes (cast again each frame, so an object moving under a still finger
//   counts); a lifted finger exits all it hovered.
// A handler component that is disabled or on an inactive object gets nothing.
#include <memory>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/input/EventHandlers.h"
#include "platform/input/PointerEventData.h"

namespace engine {

class World;
class Camera;
class Graphic;

class EventSystem {
 public:
  explicit EventSystem(World& world);

  // The current world's event system, or null when there is no world.
  static EventSystem* current();

  GameObject* currentSelectedGameObject() const { return _selected.Get(); }
  // Sends OnDeselect to the old selection and OnSelect to the new one.
  void SetSelectedGameObject(GameObject* selected);

  // The finger's pointer is over an object that a ray cast found (interface or
  // collider). -1 asks about the finger the mouse mirrors.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  // Every hit under data.position: interface graphics topmost first, then
  // colliders nearest first. See PhysicsRaycaster.h for which cameras cast.
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results);

  // A finger's pointer data, kept after it lifts (pressed object none, last
  // pressed set) until it goes down again; null when the finger never touched.
  const PointerEventData* GetPointerData(int pointerId) const;
  GameObject* PressedObject(int pointerId) const;
  GameObject* LastPressedObject(int pointerId) const;
  GameObject* RaycastObject(int pointerId) const;  // hit at the finger's latest event
  GameObject* PressRaycastObject(int pointerId) const;

  // Raised after each press was dispatched: (fingerId, pressed object or null,
  // hit object or null).
  Event<int, GameObject*, GameObject*> PointerPressed;

  // The InputSystem's feed, one call per touch event.
  void ProcessPress(int pointerId, Vector2 position);
  void ProcessMove(int pointerId, Vector2 position);
  void ProcessRelease(int pointerId, Vector2 position, bool canceled);
  // A finger held still this frame: what is under it may have moved (enter/exit).
  void ProcessStationary(int pointerId);

  // The object itself, then its parents: the first with a live handler of T.
  template <typename T>
  static GameObject* GetEventHandler(GameObject* object);
  // Calls `send(handler)` on every live handler of T on the object; false when there was none.
  template <typename T, typename F>
  static bool Execute(GameObject* object, F&& send);
  // Execute on the first object up from `object` that has a handler; returns that object.
  template <typename T, typename F>
  static GameObject* ExecuteHierarchy(GameObject* object, F&& send);

 private:
  struct CastingCamera {
    Camera* camera;
    int mask;
    float maxDistance;  // along the ray, from the near plane
  };

  PointerEventData& DataFor(int pointerId);
  PointerEventData* Existing(int pointerId);
  void UpdateRaycast(PointerEventData& data);
  // RaycastAll's hits in its order; with `topmostOnly`, only the first of them.
  void Cast(const PointerEventData& data, std::vector<RaycastResult>& results, bool topmostOnly);
  // The cameras that cast for colliders, first to cast first.
  void CollectCastingCameras();
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newTarget);
  void DeselectIfSelectionChanged(GameObject* over);
  void ProcessDrag(PointerEventData& data);

  World& _world;
  std::vector<std::unique_ptr<PointerEventData>> _pointers;  // one per finger id seen; never moves
  // Reused by each ray cast.
  std::vector<RaycastResult> _hits;
  std::vector<Graphic*> _graphics;
  std::vector<CastingCamera> _casting;
  Weak<GameObject> _selected;
  bool _selecting = false;
};

namespace detail {
template <typename T>
bool IsLiveHandler(const Component& c) {
  return c.IsActiveAndEnabled() && dynamic_cast<const T*>(&c) != nullptr;
}
}  // namespace detail

template <typename T>
GameObject* EventSystem::GetEventHandler(GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    GameObject& g = t->gameObject();
    for (Component* c : g.GetComponents<Component>())
      if (detail::IsLiveHandler<T>(*c)) return &g;
  }
  return nullptr;
}

template <typename T, typename F>
bool EventSystem::Execute(GameObject* object, F&& send) {
  if (!object || !object->IsAlive()) return false;
  // Handlers may add or remove components: collect first, check each again before its call.
  std::vector<Weak<Component>> targets;
  for (Component* c : object->GetComponents<Component>())
    if (detail::IsLiveHandler<T>(*c)) targets.emplace_back(c);
  for (auto& weak : targets) {
    Component* c = weak.Get();
    if (c && detail::IsLiveHandler<T>(*c)) send(*dynamic_cast<T*>(c));
  }
  return !targets.empty();
}

template <typename T, typename F>
GameObject* EventSystem::ExecuteHierarchy(GameObject* object, F&& send) {
  GameObject* target = GetEventHandler<T>(object);
  if (target) Execute<T>(target, std::forward<F>(send));
  return target;
}

}  // namespace engine
