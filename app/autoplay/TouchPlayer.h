#pragma once
// What every one-finger scripted player does: finds the game's camera by name,
// sees where objects stand on screen, and presses, moves and lifts its finger.
#include <optional>
#include <string_view>

#include "app/autoplay/Player.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace clinic::autoplay {

class TouchPlayer : public Player {
 protected:
  // True once the camera of that name is found (it is looked for until then).
  bool SeeCamera(engine::World& world, std::string_view cameraName);
  // Where the object's position shows on screen; none behind the camera.
  std::optional<engine::Vector2> OnScreen(const engine::GameObject& object) const;

  void Press(engine::World& world, engine::Vector2 at);
  void MoveBy(engine::World& world, engine::Vector2 delta);
  // Nothing when the finger is up.
  void Lift(engine::World& world);
  bool IsDown() const { return _down; }

 private:
  engine::Weak<engine::Camera> _camera;
  bool _down = false;
  engine::Vector2 _finger{0, 0};
};

}  // namespace clinic::autoplay
