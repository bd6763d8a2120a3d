/*
 * Free functions that turn scene objects into what a player could see: a screen position, an
 * animation state, a resting place for the thumb. Lookups by name go through the world, and a
 * missing object gives an empty result or false.
 */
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

// Points at or behind the camera plane are refused by their depth. The edges count as on screen:
// at a width of 1080, x = 1080 passes and 1081 does not.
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
  // The transform's position decides, not the object's visible extent.
  return OnScreen(world, camera, object->transform().position());
}

bool ShowsState(engine::World& world, std::string_view object, std::string_view state) {
  const engine::GameObject* o = world.Find(object);
  const engine::Animator* animator = o ? o->GetComponent<engine::Animator>() : nullptr;
  return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// On a 1080 by 1920 screen this is (540, 480).
engine::Vector2 ThumbSpot(engine::World& world) {
  const auto& screen = world.Get<engine::ScreenState>();
  return {static_cast<float>(screen.width()) / 2, static_cast<float>(screen.height()) / 4};
}

}  // namespace clinic::autoplay
