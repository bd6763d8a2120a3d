#pragma once
// Implemented by a screen or micro game that decides itself how it is shown and
// hidden: the screen base calls Enable and Disable instead of switching the
// screen's own object on and off.
namespace engine {
class GameObject;
}

namespace MiniGameSystem::UI {

class ISaltScripts {
 public:
  virtual ~ISaltScripts() = default;

  // The object that holds the screen's own object; none at the root.
  virtual engine::GameObject* ParentObject() const = 0;
  // The visible root.
  virtual engine::GameObject* MainObject() const = 0;
  virtual void Enable() = 0;
  virtual void Disable() = 0;
};

}  // namespace MiniGameSystem::UI
