#include "app/autoplay/ScreenFinger.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenState.h"

namespace clinic::autoplay {

void ScreenFinger::Press(engine::World& world, engine::Vector2 at) {
  if (_down) Lift(world);
  _at = at;
  _down = true;
  world.Get<engine::InputSystem>().TouchDown(_id, _at);
}

void ScreenFinger::MoveBy(engine::World& world, engine::Vector2 delta) {
  if (!_down || glm::length(delta) < 0.5f) return;
  const auto& screen = world.Get<engine::ScreenState>();
  const engine::Vector2 next{std::clamp(_at.x + delta.x, 0.0f, static_cast<float>(screen.width())),
                             std::clamp(_at.y + delta.y, 0.0f, static_cast<float>(screen.height()))};
  if (next == _at) return;
  _at = next;
  world.Get<engine::InputSystem>().TouchMove(_id, _at);
}

void ScreenFinger::Lift(engine::World& world) {
  if (!_down) return;
  _down = false;
  world.Get<engine::InputSystem>().TouchUp(_id, _at);
}

bool ScreenFinger::Steer(engine::World& world, engine::Vector2 tool, engine::Vector2 goal, const Steering& s) {
  const engine::Vector2 error = goal - tool;
  const float distance = glm::length(error);
  if (distance <= s.tolerance) return true;
  engine::Vector2 step = error * s.gain;
  if (glm::length(step) > s.maxStep) step = error / distance * s.maxStep;
  MoveBy(world, step);
  return false;
}

std::optional<engine::Vector2> OnScreen(engine::World& world, const engine::Camera* camera, engine::Vector3 point) {
  if (!camera) return std::nullopt;
  const engine::Vector3 p = camera->WorldToScreenPoint(point);
  const auto& screen = world.Get<engine::ScreenState>();
  if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > static_cast<float>(screen.width()) ||
      p.y > static_cast<float>(screen.height()))
    return std::nullopt;
  return engine::Vector2{p.x, p.y};
}

std::optional<engine::Vector2> OnScreen(engine::World& world, const engine::Camera* camera, std::string_view name) {
  const engine::GameObject* object = world.Find(name);
  if (!object) return std::nullopt;
  return OnScreen(world, camera, object->transform().position());
}

bool ShowsState(engine::World& world, std::string_view object, std::string_view state) {
  const engine::GameObject* o = world.Find(object);
  const engine::Animator* animator = o ? o->GetComponent<engine::Animator>() : nullptr;
  return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

engine::Vector2 ThumbSpot(engine::World& world) {
  const auto& screen = world.Get<engine::ScreenState>();
  return {static_cast<float>(screen.width()) / 2, static_cast<float>(screen.height()) / 4};
}

}  // namespace clinic::autoplay
