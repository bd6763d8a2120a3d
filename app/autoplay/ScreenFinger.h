#pragma once
// What the stage games' scripted players share: one finger on the screen, the
// screen position of what the game camera shows, and steering a tool seen on
// screen onto a goal seen on screen by moving the finger.
#include <optional>
#include <string_view>

#include "app/autoplay/PlayerFinger.h"
#include "platform/engine/Math.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace clinic::autoplay {

// The stage players' finger: the shared player finger with their gentler steering.
class ScreenFinger : public PlayerFinger {
 public:
  struct Steering {
    float gain = 0.1f;       // share of the on-screen error the finger moves each frame
    float maxStep = 14.0f;   // pixels per frame at most
    float tolerance = 8.0f;  // pixels: on the goal
  };

  using PlayerFinger::PlayerFinger;

  bool IsDown() const { return Down(); }
  engine::Vector2 Position() const { return At(); }

  // Moves the finger so that `tool` on screen closes in on `goal`; true when it is there.
  bool Steer(engine::World& world, engine::Vector2 tool, engine::Vector2 goal, const Steering& s) {
    return PlayerFinger::Steer(world, tool, goal, {s.gain, s.maxStep, s.tolerance});
  }
};

// Where an active object of the scene shows through the camera, when it is on screen.
std::optional<engine::Vector2> OnScreen(engine::World& world, const engine::Camera* camera, std::string_view name);
std::optional<engine::Vector2> OnScreen(engine::World& world, const engine::Camera* camera, engine::Vector3 point);
// The animator of an active object shows that state.
bool ShowsState(engine::World& world, std::string_view object, std::string_view state);
// Where a thumb rests to work a floating joystick: the lower middle of the screen,
// clear of the game panel's buttons.
engine::Vector2 ThumbSpot(engine::World& world);

}  // namespace clinic::autoplay
