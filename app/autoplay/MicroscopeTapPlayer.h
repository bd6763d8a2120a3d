#pragma once
// Plays a MicroscopeTap level as a person would, with one finger: taps each
// bacterium on the slide once it has grown in, skipping the ones it has tried
// and the ones already bursting, and waits for late ones and the next stage;
// then taps the boss's hit points in turn until the boss bursts. It sees only
// the screen: positions through the game camera, sizes and shown animations.
#include <vector>

#include "app/autoplay/Player.h"
#include "app/autoplay/PlayerFinger.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace clinic::autoplay {

class MicroscopeTapPlayer : public Player {
 public:
  struct Options {
    int downFrames = 2;  // a tap stays down this long
    int upFrames = 2;    // and the finger rests this long after it
    float phaseTimeout = 30.0f;
  };

  enum class Phase { Look, Down, Up, Done };

  MicroscopeTapPlayer() : MicroscopeTapPlayer(Options{}) {}
  explicit MicroscopeTapPlayer(Options options);

  void Step(engine::World& world) override;
  bool Done() const override { return _phase == Phase::Done; }
  bool GaveUp() const { return _gaveUp; }
  int Taps() const { return _taps; }

 private:
  bool FindGame(engine::World& world);
  // The next bacterium worth a tap, on the stage on the slide; none while there is none.
  engine::GameObject* NextBacterium(engine::World& world) const;
  bool BossBursting() const;
  // The boss's bar as shown (full without one).
  float BossFill() const;
  // `progress`: the tap counts as getting on with the level.
  void Tap(engine::World& world, engine::GameObject& target, bool progress);
  void Enter(engine::World& world, Phase phase);

  Options _options;
  Phase _phase = Phase::Look;
  GameView _view;
  PlayerFinger _finger;
  std::vector<engine::Weak<engine::GameObject>> _tried;
  double _progressAt = 0;
  int _frames = 0;
  int _taps = 0;
  int _nextHitPoint = 0;
  float _lowestFill = 2.0f;
  bool _gaveUp = false;
};

}  // namespace clinic::autoplay
