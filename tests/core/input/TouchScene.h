#pragma once
// A test world for touch input: a main camera at the origin looking along +Z and
// a unit box 10 units in front of it that carries the input under test.
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace touch_test {

inline constexpr float kDt = 1.0f / 60.0f;

struct TouchScene : ::testing::Test {
  engine::World world;
  engine::InputSystem& input = world.Get<engine::InputSystem>();
  engine::Camera* camera = nullptr;
  engine::GameObject& box = world.CreateObject("Box");

  TouchScene() {
    engine::GameObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    camera = &cam.AddComponent<engine::Camera>();
    box.transform().SetPosition({0, 0, 10});
    box.AddComponent<engine::BoxCollider>();
  }

  // On the box, `step` pixels to the right of its centre: each move needs a new spot.
  engine::Vector2 OnBox(int step = 0) const {
    const engine::Vector3 s = camera->WorldToScreenPoint(box.transform().position());
    return {s.x + static_cast<float>(step), s.y};
  }
  void Frame() { world.Step(kDt); }
};

}  // namespace touch_test
