#pragma once
// Plays a BabyDetector level as a person would, with one finger: taps the gel
// bottle until it is empty, presses and spreads the gel over the belly row by
// row until the hand leaves, then steers the probe until the image on the
// screen lies on the baby and holds it there until the ring has filled. It sees
// only the screen: objects through the game camera and what they show.
#include <string_view>

#include "app/autoplay/StageGamePlayer.h"

namespace clinic::autoplay {

class BabyDetectorPlayer : public StageGamePlayer {
 public:
  enum class Phase { WaitBottle, Squeeze, Release, WaitHand, Spread, WaitProbe, Scan, Done };

  struct Options {
    float lookSeconds = 0.3f;
    float tapSeconds = 0.15f;  // finger down, then up, for each squeeze
    // Lift the finger off the belly once this long (0: hold until the hand leaves).
    float liftSpreadAfter = 0.0f;
    float waypointSeconds = 2.0f;
    float phaseTimeout = 40.0f;
    ScreenFinger::Steering steering{};
  };

  BabyDetectorPlayer() : BabyDetectorPlayer(Options{}) {}
  explicit BabyDetectorPlayer(Options options);

  Phase CurrentPhase() const { return _phase; }
  static std::string_view PhaseName(Phase phase);
  int Squeezes() const { return _squeezes; }

 protected:
  void Play(engine::World& world) override;
  void Restart() override;
  std::string_view PhaseText() const override { return PhaseName(_phase); }

 private:
  void Enter(engine::World& world, Phase phase);

  Options _options;
  Phase _phase = Phase::WaitBottle;
  int _squeezes = 0;
};

}  // namespace clinic::autoplay
