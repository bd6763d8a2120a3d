/*
 * Sets up an object with its transform as first component and passes later changes to the world.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string_view name, Scene* scene) : _world(&world), _scene(scene), _name(name) {
  // Wired by hand instead of through AddComponent, so the world gets no OnComponentAdded for the
  // transform.
  auto t = std::make_unique<Transform>();
  t->_gameObject = this;
  t->_transform = t.get();
  t->_class = &detail::ClassOf<Transform>();
  _transform = t.get();
  _components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  _world->OnActiveChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->_gameObject = this;
  component->_transform = _transform;
  // The reference is taken before the pointer is moved, and the component is in the list before
  // the world hears of it.
  Component& c = *component;
  _components.push_back(std::move(component));
  _world->OnComponentAdded(c);
}

}  // namespace engine
