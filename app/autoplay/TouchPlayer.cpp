/*
 * Turns a player's intentions into touches of a single finger and world positions into screen
 * positions, keeping the camera, the finger's place and its up or down state between calls.
 */
#include "app/autoplay/TouchPlayer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"

namespace clinic::autoplay {

namespace {
constexpr int Finger = 0;
}  // namespace

bool TouchPlayer::SeeCamera(engine::World& world, std::string_view cameraName) {
  // While a camera is held, the name is not looked at again.
  if (_camera) return true;
  engine::GameObject* cameraObject = world.Find(cameraName);
  _camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
  return static_cast<bool>(_camera);
}

std::optional<engine::Vector2> TouchPlayer::OnScreen(const engine::GameObject& object) const {
  engine::Camera* camera = _camera.Get();
  if (!camera) return std::nullopt;
  const engine::Vector3 screen = camera->WorldToScreenPoint(object.transform().position());
  // A point level with or behind the camera still yields x and y, but they do not show where it
  // is.
  if (screen.z <= 0) return std::nullopt;
  return engine::Vector2(screen.x, screen.y);
}

void TouchPlayer::Press(engine::World& world, engine::Vector2 at) {
  _finger = at;
  world.Get<engine::InputSystem>().TouchDown(Finger, at);
  _down = true;
}

void TouchPlayer::MoveBy(engine::World& world, engine::Vector2 delta) {
  // The input system is given whole positions, so the steps are summed here, and Lift releases at
  // the last one.
  _finger += delta;
  world.Get<engine::InputSystem>().TouchMove(Finger, _finger);
}

void TouchPlayer::Lift(engine::World& world) {
  if (!_down) return;
  world.Get<engine::InputSystem>().TouchUp(Finger, _finger);
  _down = false;
}

}  // namespace clinic::autoplay
