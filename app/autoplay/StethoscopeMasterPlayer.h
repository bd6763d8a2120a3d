#pragma once
// Plays a StethoscopeMaster level as a person would, with one finger: swipes
// up over the patient until the stethoscope comes in, then presses the chest
// piece on and steers it onto the listening point that showed last, holding
// it there while the bar runs down, until the stethoscope leaves. It sees only
// the screen: positions through the game camera and which points show.
#include <cstddef>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"

namespace clinic::autoplay {

enum class StethoscopeMasterPhase { Lift, Swipe, WaitStethoscope, Listen, Done };

class StethoscopeMasterPlayer : public PhasedPlayer<StethoscopeMasterPhase> {
 public:
  using Phase = StethoscopeMasterPhase;

  struct Options {
    engine::Vector2 swipeStep{0.0f, 24.0f};
    int swipeFrames = 25;         // frames of one upward swipe
    float retouchSeconds = 3.0f;  // held on a point this long with no new one: lift and press again
    float phaseTimeout = 30.0f;
  };

  StethoscopeMasterPlayer() : StethoscopeMasterPlayer(Options{}) {}
  explicit StethoscopeMasterPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;
  void WatchProgress(engine::World& world) override;

 private:
  void Listen(engine::World& world);

  Options _options;
  std::size_t _pointsShown = 0;
  double _onPointSince = -1;
};

}  // namespace clinic::autoplay
