#pragma once
// Plays a BearTrap level as a person would, with one finger: works the lever
// arm up and down until the trap comes off, rolls the roller onto each open
// wound and rubs it until it looks healed, then pulls the sock up in strokes.

#include "app/autoplay/TouchPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace clinic::autoplay {

// It reads only what is on screen: positions through the game camera, which
// tools are shown, and how healed the wounds and how far up the sock look.
class BearTrapPlayer : public TouchPlayer {
 public:
  struct Options {
    int armStrokeFrames = 13;   // frames of one stroke down (and back up)
    float armStrokeStep = 40;   // pixels per frame
    float rubStep = 6;          // pixels of the rubbing wiggle
    int sockStrokeFrames = 12;  // frames of one upward pull
    float sockStrokeStep = 50;
  };

  BearTrapPlayer() : BearTrapPlayer(Options{}) {}
  explicit BearTrapPlayer(Options options) : _options(options) {}

  void Step(engine::World& world) override;
  bool Done() const override { return _phase == Phase::Done; }

 private:
  enum class Phase { Trap, Roller, Sock, Done };

  void PlayTrap(engine::World& world);
  void PlayRoller(engine::World& world);
  void PlaySock(engine::World& world);
  engine::GameObject* OpenWound(engine::World& world) const;

  Options _options;
  Phase _phase = Phase::Trap;
  bool _seen = false;  // the current phase's tool has appeared
  int _frame = 0;
  float _direction = -1;
};

}  // namespace clinic::autoplay
