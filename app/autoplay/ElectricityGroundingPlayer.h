#pragma once
// Plays an ElectricityGrounding level as a person would, with one finger:
// drags the scanner onto the man and holds it there until it leaves; once the
// hint arrows show, drags each pole over the man, searching the way from the
// pole to him until its clamp tilts (it is over its point), and lets go there,
// trying again while its hint arrow still shows; then taps the charge button
// until the display goes out. It sees only the screen: positions through the
// game camera, the clamps' tilt and what is shown.
#include <string>
#include <string_view>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"

namespace clinic::autoplay {

enum class ElectricityGroundingPhase {
  WaitScanner,
  Scanning,
  ScanPaused,
  WaitPoles,
  DragPole,
  WaitSnap,
  WaitCharge,
  Tapping,
  Done
};

class ElectricityGroundingPlayer : public PhasedPlayer<ElectricityGroundingPhase> {
 public:
  using Phase = ElectricityGroundingPhase;

  struct Options {
    // Seconds of scanning after which the finger lifts once, and how long it stays off (0: scan in one go).
    float scanPauseAfter = 0.0f;
    float scanPauseSeconds = 0.5f;
    // Rows of the search from a pole's place to the man, and how long one leg of it may take.
    int searchRows = 9;
    float searchLegSeconds = 1.0f;
    // Taps at most (the charge needs ten).
    int maxTaps = 100;
    int tapFrames = 4;  // frames down, and as many up
    float phaseTimeout = 30.0f;
  };

  ElectricityGroundingPlayer() : ElectricityGroundingPlayer(Options{}) {}
  explicit ElectricityGroundingPlayer(Options options);

  int Taps() const { return _taps; }

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  // The first pole whose hint arrow still shows (it is not on its point); empty when both are on.
  std::string NextPole() const;
  // The pole's clamp leans: it is over its point.
  bool Tilted(std::string_view pole) const;
  void Enter(engine::World& world, Phase phase);

  Options _options;
  double _onTargetSince = -1;
  bool _pausedOnce = false;
  int _taps = 0;
  std::string _pole;
  engine::Vector2 _poleFrom{0, 0};  // where the pole was seen when it was taken
};

}  // namespace clinic::autoplay
