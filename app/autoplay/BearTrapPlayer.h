#pragma once
// Plays a BearTrap level as a person would, with one finger: works the lever
// arm up and down until the trap comes off, rolls the roller onto each open
// wound and rubs it until it looks healed, then pulls the sock up in strokes.

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"

namespace clinic::autoplay {

// It reads only what is on screen: positions through the game camera, which
// tools are shown, and how healed the wounds and how far up the sock look.
enum class BearTrapPhase { Trap, Roller, Sock, Done };

class BearTrapPlayer : public PhasedPlayer<BearTrapPhase> {
 public:
  using Phase = BearTrapPhase;

  struct Options {
    int armStrokeFrames = 13;   // frames of one stroke down (and back up)
    float armStrokeStep = 40;   // pixels per frame
    float rubStep = 6;          // pixels of the rubbing wiggle
    int sockStrokeFrames = 12;  // frames of one upward pull
    float sockStrokeStep = 50;
    float phaseTimeout = 30.0f;
  };

  BearTrapPlayer() : BearTrapPlayer(Options{}) {}
  explicit BearTrapPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  void PlayTrap(engine::World& world);
  void PlayRoller(engine::World& world);
  void PlaySock(engine::World& world);
  engine::GameObject* OpenWound() const;

  Options _options;
  bool _seen = false;  // the current phase's tool has appeared
  int _frame = 0;
  float _direction = -1;
};

}  // namespace clinic::autoplay
