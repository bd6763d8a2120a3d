#pragma once
// Plays a BabyDetector level as a person would, with one finger: taps the gel
// bottle until it is empty, presses and spreads the gel over the belly row by
// row until the hand leaves, then moves the probe about, row by row over its
// reach, until the ring on the ultrasound screen starts to empty, and holds it
// there until the baby shows. It sees only the screen: objects through the game
// camera and what they show.
#include <string_view>

#include "app/autoplay/PhasedPlayer.h"

namespace clinic::autoplay {

enum class BabyDetectorPhase { WaitBottle, Squeeze, Release, WaitHand, Spread, WaitProbe, Scan, Done };

class BabyDetectorPlayer : public PhasedPlayer<BabyDetectorPhase> {
 public:
  using Phase = BabyDetectorPhase;

  struct Options {
    float lookSeconds = 0.3f;
    float tapSeconds = 0.15f;  // finger down, then up, for each squeeze
    // Lift the finger off the belly once this long (0: hold until the hand leaves).
    float liftSpreadAfter = 0.0f;
    float waypointSeconds = 2.0f;
    // The search with the probe: rows, and its half size as a share of the screen's width.
    int searchRows = 9;
    float searchReach = 0.2f;
    float phaseTimeout = 40.0f;
    Steering steering = GentleSteering;
  };

  BabyDetectorPlayer() : BabyDetectorPlayer(Options{}) {}
  explicit BabyDetectorPlayer(Options options);

  int Squeezes() const { return _squeezes; }

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  Options _options;
  int _squeezes = 0;
};

}  // namespace clinic::autoplay
