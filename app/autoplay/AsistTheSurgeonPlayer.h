#pragma once
// Plays an AsistTheSurgeon run as a person would, with one finger: drags the
// instrument that looks like the bubble's icon over the drop zone and lets go.
#include <optional>
#include <string>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace clinic::autoplay {

enum class AsistTheSurgeonPhase { Watching, Dragging, Holding, Waiting, Done };

// It reads only what is on screen: positions through the game camera, the
// bubble's icon, the instruments' meshes and the countdown's fill. A restarted
// level is played again from its first request.
class AsistTheSurgeonPlayer : public PhasedPlayer<AsistTheSurgeonPhase> {
 public:
  using Phase = AsistTheSurgeonPhase;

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
    float phaseTimeout = 30.0f;
  };

  AsistTheSurgeonPlayer() : AsistTheSurgeonPlayer(Options{}) {}
  explicit AsistTheSurgeonPlayer(Options options);

  // Instruments let go so far, and of those the right-looking ones.
  int Drops() const { return _drops; }
  int RightDrops() const { return _rightDrops; }

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  struct Drag {
    engine::Weak<engine::GameObject> instrument;
    engine::Vector3 startPosition{0, 0, 0};
    engine::Vector2 from{0, 0};
    engine::Vector2 to{0, 0};
    int frame = 0;
    bool right = false;
    bool late = false;
  };

  bool SeeCountdown();
  engine::GameObject* VisibleRequest(engine::World& world) const;
  engine::GameObject* FindInstrument(engine::World& world, const std::string& look, bool matching) const;
  float CountdownFill() const;
  void StartDrag(engine::World& world, engine::GameObject& instrument, engine::Vector3 dropAt, bool right);
  void Release(engine::World& world);
  void LetGoUnpicked(engine::World& world);

  Options _options;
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
