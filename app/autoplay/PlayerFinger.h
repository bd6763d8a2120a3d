#pragma once
// One finger of a scripted player and the eyes it steers by: where an object
// appears through a camera, pressing, moving and lifting, and steering a tool
// on screen towards a goal by moving the finger a share of the gap each frame.
// A player reads only what a person sees: shown objects, their places on
// screen, their colours, fills, labels and animation states.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
class GameObject;
class World;
}  // namespace engine

namespace clinic::autoplay {

struct Steering {
  float gain = 0.35f;      // share of the gap moved each frame
  float maxStep = 24.0f;   // pixels per frame at most
  float onTarget = 12.0f;  // closer than this, the tool is there
};

// A slower hand, for tools that lag behind a joystick's knob.
inline constexpr Steering GentleSteering{0.1f, 14.0f, 8.0f};

class PlayerFinger {
 public:
  explicit PlayerFinger(int id = 0) : _id(id) {}

  // The first object of that name below `root` (at any depth, inactive ones too).
  static engine::GameObject* FindUnder(engine::GameObject& root, std::string_view name);

  // The object's screen position through the camera; none when off screen or behind it.
  static std::optional<engine::Vector2> OnScreen(engine::World& world, const engine::Camera* camera,
                                                 const engine::GameObject* object);
  // A world point's screen position through the camera; none when off screen or behind it.
  static std::optional<engine::Vector2> OnScreen(engine::World& world, const engine::Camera* camera,
                                                 engine::Vector3 point);

  // The lower middle of the screen, clear of the game panel: where a finger works a
  // tool that follows drags from anywhere on the game's touch area.
  static engine::Vector2 ClearSpot(engine::World& world);

  void Press(engine::World& world, engine::Vector2 at);
  void MoveBy(engine::World& world, engine::Vector2 delta);
  void Lift(engine::World& world);
  // A phase with no progress for `timeout` seconds since `phaseStart` is given
  // up: logged under the player's name and the finger lifted. True then.
  bool GivesUp(engine::World& world, std::string_view player, std::string_view phase, double phaseStart, float timeout);
  bool GivesUp(engine::World& world, std::string_view player, int phase, double phaseStart, float timeout);
  bool Down() const { return _down; }
  engine::Vector2 At() const { return _at; }

  // Moves the finger so that `tool` (on screen) closes in on `goal`; true once it is there.
  bool Steer(engine::World& world, engine::Vector2 tool, engine::Vector2 goal, const Steering& steering = {});

 private:
  int _id;
  bool _down = false;
  engine::Vector2 _at{0, 0};
};

// What a touch at a spot reaches first: none where nothing would take it.
struct FirstTouch {
  const engine::GameObject* object = nullptr;
  bool fromInterface = false;  // an interface graphic rather than a collider
  // The touch lands on `target` or on something under it.
  bool Reaches(const engine::GameObject& target) const;
};
FirstTouch FirstTouchAt(engine::Vector2 at);

// What a player sees of one game: its root found by name, the game camera under
// it, where its objects appear on screen, and whether an object has come to rest.
class GameView {
 public:
  enum class Look { Gone, Same, New };

  GameView(std::string_view rootName, std::string_view cameraName) : _rootName(rootName), _cameraName(cameraName) {}

  // Finds the game on screen; New when it is not the instance seen before (a start or a restart).
  // The camera is named as an object below the root, or by its path from the root.
  Look Find(engine::World& world);
  bool HasCamera() const { return static_cast<bool>(_camera); }
  const engine::Camera* Camera() const { return _camera.Get(); }
  // Find, with the finger lifted when the game is gone or new and `started` run for a new one;
  // true while the game can be played.
  bool Follow(engine::World& world, PlayerFinger& finger, const std::function<void()>& started);
  engine::GameObject* Root() const { return _root.Get(); }
  // The first object of that name in the game, shown or not.
  engine::GameObject* Object(std::string_view name) const;
  // The first shown object of that name in the game; none when none shows.
  engine::GameObject* Shown(std::string_view name) const;
  // The shown objects whose names start with `prefix`, in the scene's order.
  std::vector<engine::GameObject*> ShownStartingWith(std::string_view prefix) const;
  // Where the shown object of that name is on screen.
  std::optional<engine::Vector2> See(engine::World& world, std::string_view name) const;
  std::optional<engine::Vector2> See(engine::World& world, const engine::GameObject* object) const;
  std::optional<engine::Vector2> See(engine::World& world, engine::Vector3 point) const;
  // A point of a painted surface, given as shares of its size from its centre.
  std::optional<engine::Vector2> SurfacePoint(engine::World& world, std::string_view surface,
                                              engine::Vector2 share) const;
  // The shown object's animator plays that state.
  bool ShowsState(std::string_view name, std::string_view state) const;
  // The fill the shown object's material draws ("_Fill"); none without one.
  std::optional<float> Fill(std::string_view name) const;
  static std::optional<float> Fill(const engine::GameObject* object);
  // The fill a kit fill bar of that name shows (its "Fill" sprite).
  std::optional<float> BarFill(std::string_view bar) const;
  // The first active child of the named object: of a scene's set-ups side by side, the one shown.
  engine::GameObject* ShownChild(std::string_view parent) const;
  // A touch there would reach this game first: nothing floating over it (a
  // balloon, a panel) would take it.
  bool Reaches(engine::Vector2 at) const;
  // Something of the interface that is not this game (an overlay, a popup) would take a
  // touch at the screen's centre: what a person sees as the game being covered.
  bool Covered() const;
  // `from`, or the nearest of a few spots around it that a touch would reach this game at
  // (a balloon floating over `from` would take the touch); `from` when none does.
  engine::Vector2 ReachableNear(engine::World& world, engine::Vector2 from) const;
  // The object is on screen and has not moved for a few looks in a row.
  bool Settled(engine::World& world, std::string_view name);
  // The same for an object found another way; `key` tells the watched objects apart.
  bool Settled(engine::World& world, std::string_view key, const engine::GameObject* object);
  void ForgetSettling() { _watched.clear(); }
  // Of the painted texture on `object`, the on-screen spot nearest to `from` whose texel colour is
  // `wanted`; none when no such texel is on screen.
  std::optional<engine::Vector2> NearestTexel(engine::World& world, const engine::GameObject* object,
                                              engine::Vector2 from,
                                              const std::function<bool(const engine::Color&)>& wanted) const;

 private:
  std::string _rootName;
  std::string _cameraName;
  engine::Weak<engine::GameObject> _root;
  engine::Weak<engine::Camera> _camera;
  std::string _watched;
  engine::Vector2 _watchedAt{0, 0};
  int _stillLooks = 0;
};

// The thumb's place for a floating joystick or a tool that follows drags from
// anywhere: the player finger's clear spot.
engine::Vector2 ThumbSpot(engine::World& world);
// The animator of the first shown object of that name plays that state.
bool ShowsState(engine::World& world, std::string_view object, std::string_view state);

// Pieces a player works through (dirt to knock off, splinters to pull): each is remembered where
// it was first seen on screen; one that has since moved or gone is done with.
class PiecesInPlace {
 public:
  explicit PiecesInPlace(float movedPixels = 8.0f) : _movedPixels(movedPixels) {}

  void Clear() { _pieces.clear(); }
  // Notes the pieces "<prefix>0", "<prefix>1", ... under `parent` that are on screen now.
  void Note(engine::World& world, const GameView& view, engine::GameObject& parent, std::string_view prefix);
  // Where the piece still in place nearest to `from` is on screen; none when none is left.
  std::optional<engine::Vector2> Nearest(engine::World& world, const GameView& view, engine::Vector2 from) const;
  bool Noted() const { return !_pieces.empty(); }

 private:
  struct Piece {
    engine::Weak<engine::GameObject> object;
    engine::Vector2 seenAt;
  };
  float _movedPixels;
  std::vector<Piece> _pieces;
};

}  // namespace clinic::autoplay
