#pragma once
// A template loaded by address: its builder, and an inactive prototype that
// game code can inspect without any of its components waking up. The
// prototype is built once, on first request, under a hidden inactive holder in
// the DontDestroyOnLoad scene; instantiating always builds a fresh tree.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"

namespace engine {

class GameObject;
class Transform;
class World;

class PrefabAsset {
 public:
  PrefabAsset(World& world, std::string address, Prefab prefab);

  // The template's name, or its address when the template has none.
  const std::string& name() const { return _name; }
  const std::string& address() const { return _address; }
  const Prefab& prefab() const { return _prefab; }

  // Built on the first call (again if the holder was destroyed meanwhile).
  GameObject& prototype();
  bool HasPrototype() const { return static_cast<bool>(_prototype); }

  GameObject& Instantiate(Transform* parent = nullptr, bool worldPositionStays = false);

 private:
  World* _world;  // the asset belongs to this world's registry and dies with it
  std::string _address;
  std::string _name;
  Prefab _prefab;
  Weak<GameObject> _prototype;
};

}  // namespace engine
