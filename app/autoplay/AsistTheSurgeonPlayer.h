#pragma once
// Plays an AsistTheSurgeon run as a person would, with one finger: drags the
// instrument that looks like the bubble's icon over the drop zone and lets go.
#include <optional>
#include <string>

#include "app/autoplay/Player.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace clinic::autoplay {

// It reads only what is on screen: positions through the game camera, the
// bubble's icon, the instruments' meshes and the countdown's fill. One player
// plays one run; a restarted level gets a new one.
class AsistTheSurgeonPlayer : public Player {
 public:
  struct Options {
    // Wrong instruments tried at each request before the right one; each is
    // taken out of the drop zone again and put back over the tray.
    int wrongPicksPerRequest = 0;
    // Holds the right instrument of this request (1-based) over the drop zone
    // until the countdown has shrunk to `lateDropFill`, then lets go.
    int lateDropRequest = 0;
    float lateDropFill = 0.0f;
    // Frames of finger movement from the pick-up to the drop point.
    int dragFrames = 6;
    // How long to look at an unchanged bubble after a drop before trying again.
    float retrySeconds = 1.3f;
  };

  AsistTheSurgeonPlayer() : AsistTheSurgeonPlayer(Options{}) {}
  explicit AsistTheSurgeonPlayer(Options options);

  void Step(engine::World& world) override;
  bool Done() const override { return _phase == Phase::Done; }

  // Instruments let go so far, and of those the right-looking ones.
  int Drops() const { return _drops; }
  int RightDrops() const { return _rightDrops; }

 private:
  enum class Phase { Watching, Dragging, Holding, Waiting, Done };
  struct Drag {
    engine::Weak<engine::GameObject> instrument;
    engine::Vector3 startPosition{0, 0, 0};
    engine::Vector2 from{0, 0};
    engine::Vector2 to{0, 0};
    int frame = 0;
    bool right = false;
    bool late = false;
  };

  bool SeeCountdown(engine::World& world);
  engine::GameObject* VisibleRequest(engine::World& world) const;
  engine::GameObject* FindInstrument(engine::World& world, const std::string& look, bool matching) const;
  engine::GameObject* WrongInstrumentInZone(engine::World& world) const;
  float CountdownFill(engine::World& world) const;
  std::optional<engine::Vector2> OnScreen(const engine::GameObject& object, engine::Vector3 offset = {}) const;
  void StartDrag(engine::World& world, engine::GameObject& instrument, engine::Vector3 dropAt, bool right);
  void Release(engine::World& world);
  void LetGoUnpicked(engine::World& world);

  Options _options;
  Phase _phase = Phase::Watching;
  engine::Weak<engine::Camera> _camera;
  bool _sawCountdown = false;
  Drag _drag;
  std::string _request;    // the icon being served
  int _requestsSeen = 0;   // distinct requests so far
  int _wrongTried = 0;     // at the current request
  bool _clearing = false;  // the last drop was wrong: take it out of the zone first
  double _waitUntil = 0;
  int _drops = 0;
  int _rightDrops = 0;
};

}  // namespace clinic::autoplay
