#pragma once
// A scene object: name, tag, layer, active flag, a transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return _name; }
  void SetName(std::string_view name) { _name = name; }
  const std::string& tag() const { return _tag; }
  void SetTag(std::string_view tag) { _tag = tag; }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  int layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  Transform& transform() { return *_transform; }
  const Transform& transform() const { return *_transform; }
  World& world() const { return *_world; }
  Scene* scene() const { return _scene; }
  // Destroy has been asked for; the object goes at the end of the frame.
  bool IsBeingDestroyed() const { return _destroyQueued; }

  template <typename T, typename... A>
  T& AddComponent(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    owned->_class = &detail::ClassOf<T>();
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }

  template <typename T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->_destroying) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->_destroying) out.push_back(t);
    return out;
  }
  // Self first, then descendants in pre-order; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitPreOrder(includeInactive, [&](const GameObject& g) {
      found = g.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitPreOrder(includeInactive, [&](const GameObject& g) {
      for (T* t : g.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // Self first, then each parent up to the root.
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  void SetSceneInternal(Scene* scene) { _scene = scene; }  // the world moves trees between scenes

 private:
  friend class World;
  friend class Transform;
  GameObject(World& world, std::string_view name, Scene* scene);
  void Attach(std::unique_ptr<Component> component);
  // Visits self and descendants; the visitor returns false to stop.
  template <typename F>
  bool VisitPreOrder(bool includeInactive, F&& visit) const;

  World* _world;
  Scene* _scene;
  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroyQueued = false;
  std::size_t _slot = 0;  // index in the world's object list
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
};

// Whether a walk over the world's objects meets a before b: objects by creation,
// then one object's components in order (both take their instance ids as they are made).
inline bool CreatedBefore(const Component& a, const Component& b) {
  const std::uint64_t oa = a.gameObject().InstanceId(), ob = b.gameObject().InstanceId();
  return oa != ob ? oa < ob : a.InstanceId() < b.InstanceId();
}

template <typename F>
bool GameObject::VisitPreOrder(bool includeInactive, F&& visit) const {
  if (!includeInactive && !_activeInHierarchy) return true;
  if (!visit(*this)) return false;
  for (Transform* child : _transform->Children())
    if (!child->gameObject().VisitPreOrder(includeInactive, visit)) return false;
  return true;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = _transform; t; t = t->parent()) {
    const GameObject& g = t->gameObject();
    if (!includeInactive && !g.activeInHierarchy()) continue;
    if (T* found = g.GetComponent<T>()) return found;
  }
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}

}  // namespace engine
