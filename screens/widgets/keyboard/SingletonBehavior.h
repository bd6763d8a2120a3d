#pragma once
// The base of a scene component that exists once: the first one found among the
// loaded objects, or a new object "(singleton) <name>" carrying one.
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "platform/engine/World.h"

namespace VirtualKeyboard {

template <typename T>
class SingletonBehavior : public engine::Component {
 public:
  static constexpr const char* ManyInstancesMessage =
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
      "might fix it.";

  static T& Instance(const char* typeName) {
    std::lock_guard<std::mutex> guard(_lock);
    engine::Weak<T>& instance = statics()->_instance;
    if (T* stored = instance.Get()) return *stored;
    engine::World& world = engine::World::Current();
    const std::vector<T*> found = world.FindObjectsOfType<T>();
    if (!found.empty()) {
      if (found.size() > 1) engine::Debug::LogError(ManyInstancesMessage);
      instance = found.front();
      return *found.front();
    }
    T& created = world.CreateObject(std::string("(singleton) ") + typeName).template AddComponent<T>();
    instance = &created;
    return created;
  }

 private:
  struct StaticState {
    engine::Weak<T> _instance;
  };
  // Built at its first use: the statics of a template have no order of initialisation.
  static engine::Statics<StaticState>& statics() {
    static engine::Statics<StaticState> state;
    return state;
  }
  static inline std::mutex _lock;
};

}  // namespace VirtualKeyboard
