#pragma once
// Plays a StretcherRescue puzzle as a person would, with one finger: when
// every stretcher stands still it looks at the main stretcher's way to the
// exit; while others stand in it, it taps the nearest of them (and, should
// that one only shake, the next, then the ones round them); once the way is
// clear it taps the main stretcher and watches the doctor come for it.
#include <optional>
#include <vector>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace clinic::autoplay {

enum class StretcherRescuePhase { Look, Down, Up, WaitStill, WaitDoctor, Done };

class StretcherRescuePlayer : public PhasedPlayer<StretcherRescuePhase> {
 public:
  using Phase = StretcherRescuePhase;

  struct Options {
    int downFrames = 2;
    int upFrames = 2;
    int stillFrames = 6;      // frames in a row every stretcher must stand still
    float doctorWait = 4.0f;  // a main stretcher that did not move is watched this long
    float phaseTimeout = 20.0f;
  };

  StretcherRescuePlayer() : StretcherRescuePlayer(Options{}) {}
  explicit StretcherRescuePlayer(Options options);

  int Taps() const { return _taps; }

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  struct Footprint {
    engine::GameObject* stretcher;
    float x0, x1, z0, z1;
  };
  std::vector<Footprint> Stretchers() const;
  bool AllStill(engine::World& world);
  // The stretcher to tap next: none when the main one's way is clear.
  engine::GameObject* NextToMove(const std::vector<Footprint>& all) const;
  void Tap(engine::World& world, engine::GameObject& stretcher);

  Options _options;
  std::vector<engine::Vector2> _lastSeen;
  int _stillFrames = 0;
  engine::Weak<engine::GameObject> _tapped;
  engine::Vector3 _tappedAt{0.0f, 0.0f, 0.0f};
  bool _tappedMain = false;
  std::vector<engine::Weak<engine::GameObject>> _stuck;  // tapped since anything last moved, to no avail
  int _taps = 0;
};

}  // namespace clinic::autoplay
