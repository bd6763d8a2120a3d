#pragma once
// Plays a RingStuck level as a person would, with one finger: once the cream
// tube has come in, holds it from the lower middle of the screen and steers it
// onto the nearest spot of the finger still bare until the swipe tutorial
// shows; then swipes up from there, twisting left and right, pressing again
// whenever the finger nears the top, until the ring has flown off. It sees only
// the screen: positions through the game camera, the finger's colours and the
// tutorial's animation.
#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"

namespace clinic::autoplay {

enum class RingStuckPhase { WaitTube, Cream, Ring, Done };

class RingStuckPlayer : public PhasedPlayer<RingStuckPhase> {
 public:
  using Phase = RingStuckPhase;

  struct Options {
    float twistPixels = 8.0f;  // sideways per frame, alternating
    float pullPixels = 6.0f;   // upwards per frame
    int swipeFrames = 12;      // frames of one swipe before pressing again
    float phaseTimeout = 30.0f;
  };

  RingStuckPlayer() : RingStuckPlayer(Options{}) {}
  explicit RingStuckPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  void Spread(engine::World& world);
  void Swipe(engine::World& world);

  Options _options;
  int _swipeFrame = 0;
};

}  // namespace clinic::autoplay
