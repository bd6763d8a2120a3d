#pragma once
// Plays a MicroscopeTap level as a person would, with one finger: taps each
// bacterium on the slide once it has grown in, skipping the ones it has tried
// and the ones already bursting, and waits for late ones and the next stage;
// then taps the boss's hit points in turn until the boss bursts. It sees only
// the screen: positions through the game camera, sizes and shown animations.
#include <vector>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Object.h"

namespace clinic::autoplay {

enum class MicroscopeTapPhase { Look, Down, Up, Done };

class MicroscopeTapPlayer : public PhasedPlayer<MicroscopeTapPhase> {
 public:
  using Phase = MicroscopeTapPhase;

  struct Options {
    int downFrames = 2;  // a tap stays down this long
    int upFrames = 2;    // and the finger rests this long after it
    float phaseTimeout = 30.0f;
  };

  MicroscopeTapPlayer() : MicroscopeTapPlayer(Options{}) {}
  explicit MicroscopeTapPlayer(Options options);

  int Taps() const { return _taps; }

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  // The next bacterium worth a tap, on the stage on the slide; none while there is none.
  engine::GameObject* NextBacterium(engine::World& world) const;
  bool BossBursting() const;
  // The boss's bar as shown (full without one).
  float BossFill() const;
  // `progress`: the tap counts as getting on with the level.
  void Tap(engine::World& world, engine::GameObject& target, bool progress);

  Options _options;
  std::vector<engine::Weak<engine::GameObject>> _tried;
  int _taps = 0;
  int _nextHitPoint = 0;
  float _lowestFill = 2.0f;
};

}  // namespace clinic::autoplay
