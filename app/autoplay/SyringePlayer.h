#pragma once
// Plays a Syringe level as a person would, with one finger: watches the gauge
// and taps when its arrow points between the zone's two marks (once the gauge
// has stopped growing), until the tap prompt shows; taps quickly until the
// capsule breaks; then holds the finger down while the syringe draws, until the
// capsule leaves. It sees only the screen: objects through the game camera and
// what they show.
#include <optional>
#include <string_view>

#include "app/autoplay/PhasedPlayer.h"

namespace clinic::autoplay {

enum class SyringePhase { Flick, Break, WaitDraw, Draw, Done };

class SyringePlayer : public PhasedPlayer<SyringePhase> {
 public:
  using Phase = SyringePhase;

  struct Options {
    // Taps only outside the zone (a player who never flicks right).
    bool missFlicks = false;
    // Lifts the finger once in the middle of drawing, after this many seconds held (0: never).
    float liftDrawAfter = 0;
    int tapFrames = 3;  // frames down, then frames up, for each tap
    float phaseTimeout = 40.0f;
  };

  SyringePlayer() : SyringePlayer(Options{}) {}
  explicit SyringePlayer(Options options);

  int Flicks() const { return _flicks; }
  int Taps() const { return _taps; }

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  void Enter(engine::World& world, Phase phase);
  void Flick(engine::World& world);
  // A quick tap: down for some frames, then up for as many. True when a press began.
  bool TapStep(engine::World& world);
  // The on-screen angle of `point` around the arrow's pivot, degrees, counter-clockwise from up.
  std::optional<float> AngleOnScreen(engine::World& world, std::string_view point) const;

  Options _options;
  int _frames = 0;
  int _flicks = 0;
  int _taps = 0;
  float _gaugeSize = 0;
  int _steadyFrames = 0;
  double _heldFor = 0;
  bool _liftedOnce = false;
};

}  // namespace clinic::autoplay
