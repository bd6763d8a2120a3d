#pragma once
// The frame of the stage games' scripted players: finds the game's scene and
// camera by name (a new scene means the level started again), counts the time
// in the current phase, and gives up when a phase shows no progress.
#include <array>
#include <optional>
#include <string_view>

#include "app/autoplay/Player.h"
#include "app/autoplay/ScreenFinger.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace clinic::autoplay {

class StageGamePlayer : public Player {
 public:
  void Step(engine::World& world) final;
  bool Done() const final { return _done; }

  bool GaveUp() const { return _gaveUp; }
  // Times the game was seen starting (a restart shows a new scene).
  int Starts() const { return _starts; }

 protected:
  StageGamePlayer(std::string_view root, std::string_view camera, float phaseTimeout)
      : _rootName(root), _cameraName(camera), _phaseTimeout(phaseTimeout) {}

  // One frame of play, with the game on screen.
  virtual void Play(engine::World& world) = 0;
  // The scene is new: play starts from the beginning.
  virtual void Restart() = 0;
  virtual std::string_view PhaseText() const = 0;

  // A new phase: its clock starts.
  void NextPhase(engine::World& world);
  double PhaseSeconds(engine::World& world) const;
  void Finish(engine::World& world);

  // Presses (at the thumb's spot) and steers `tool` onto `goal`; while the tool
  // does not follow the finger `responseSeconds` after a press, it is not in play
  // yet and the press is tried again. True once on the goal.
  bool PressAndSteer(engine::World& world, std::string_view tool, engine::Vector2 goal,
                     const ScreenFinger::Steering& steering, float responseSeconds);
  // Where PressAndSteer puts the finger down: the thumb's spot, unless a game needs room all round.
  virtual engine::Vector2 PressSpot(engine::World& world) const { return ThumbSpot(world); }
  // The tool has followed the finger since the last press.
  bool Responding() const { return _responding; }
  void ForgetPress() { _responding = false; }

  // Rows across a painted area, as shares of its size from its centre: the path a
  // hand takes to cover it (inside the joystick's reach, whose knob stays in a circle).
  static constexpr std::array<engine::Vector2, 10> Rows{{{-0.3f, 0.3f},
                                                         {0.3f, 0.3f},
                                                         {0.3f, 0.15f},
                                                         {-0.3f, 0.15f},
                                                         {-0.3f, 0.0f},
                                                         {0.3f, 0.0f},
                                                         {0.3f, -0.15f},
                                                         {-0.3f, -0.15f},
                                                         {-0.3f, -0.3f},
                                                         {0.3f, -0.3f}}};
  // Where a point of a painted area shows, the area being the painted surface on that object.
  std::optional<engine::Vector2> SurfacePoint(engine::World& world, std::string_view surface,
                                              engine::Vector2 share) const;
  // The waypoint count moves on when the goal is reached, or when it could not be
  // reached within `seconds` (it is left for the next one).
  void AdvanceWaypoint(engine::World& world, bool reached, float seconds);
  int Waypoint() const { return _waypoint; }
  void ResetWaypoints(engine::World& world);

  const engine::Camera* Camera() const { return _camera.Get(); }
  std::optional<engine::Vector2> Seen(engine::World& world, std::string_view name) const {
    return OnScreen(world, Camera(), name);
  }

  ScreenFinger _finger;

 private:
  bool FindGame(engine::World& world);

  std::string_view _rootName;
  std::string_view _cameraName;
  float _phaseTimeout;
  engine::Weak<engine::GameObject> _game;
  engine::Weak<engine::Camera> _camera;
  double _phaseStart = 0;
  int _waypoint = 0;
  double _waypointSince = 0;
  engine::Vector2 _toolAtPress{0, 0};
  double _pressedAt = 0;
  bool _responding = false;
  int _starts = 0;
  bool _done = false;
  bool _gaveUp = false;
};

}  // namespace clinic::autoplay
