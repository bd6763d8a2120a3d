#pragma once
// An object template: a builder that lays out a fresh tree of objects and
// components. World::Instantiate runs it with callbacks held back until the
// whole tree stands.
#include <functional>
#include <string>

namespace engine {

class GameObject;
class World;

struct Prefab {
  std::string name;
  std::function<GameObject&(World&)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
