#pragma once
// Plays a HyperTension level as a person would, with one finger: swipes right
// across the lower screen, again and again, until the swipe bar has gone;
// then taps to pump whenever the needle, judged by where it is heading, is
// about to sink below the middle of the target zone, until the finish shows.
// It sees only the screen: the bar's size, the needle's and the zone's angles.
#include "app/autoplay/Player.h"
#include "app/autoplay/PlayerFinger.h"

namespace engine {
class World;
}

namespace clinic::autoplay {

class HyperTensionPlayer : public Player {
 public:
  struct Options {
    float swipeStep = 14.0f;  // pixels per frame
    float swipeFrom = 0.1f;   // of the screen's width
    float swipeTo = 0.9f;
    float lookAheadFrames = 8.0f;  // how far ahead the needle's motion is judged
    float phaseTimeout = 30.0f;
  };

  enum class Phase { WaitCuff, Swipe, SwipePause, Pump, Done };

  HyperTensionPlayer() : HyperTensionPlayer(Options{}) {}
  explicit HyperTensionPlayer(Options options);

  void Step(engine::World& world) override;
  bool Done() const override { return _phase == Phase::Done; }
  Phase CurrentPhase() const { return _phase; }
  bool GaveUp() const { return _gaveUp; }
  int Taps() const { return _taps; }

 private:
  bool FindGame(engine::World& world);
  bool BarGone() const;
  // The progress bar's fill: it empties as the needle stays in the zone.
  float BarFill() const;
  void Enter(engine::World& world, Phase phase);

  Options _options;
  Phase _phase = Phase::WaitCuff;
  GameView _view;
  PlayerFinger _finger;
  double _phaseStart = 0;
  bool _gaveUp = false;
  int _taps = 0;
  float _lastNeedle = 0.0f;
  float _lastFill = 1.0f;
};

}  // namespace clinic::autoplay
