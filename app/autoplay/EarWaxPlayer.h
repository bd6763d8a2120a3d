#pragma once
// Plays an Earwax level as a person would, with one finger: holds the spray
// on the ear while its jets run and presses again whenever they stop, until
// the cotton bud comes; then drags the bud onto each piece of wax still in the
// ear, until the bud is pulled out. It sees only the screen: positions through
// the game camera, the jets running, what sticks to the bud.
#include <string_view>

#include "app/autoplay/Player.h"
#include "app/autoplay/PlayerFinger.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace clinic::autoplay {

class EarWaxPlayer : public Player {
 public:
  struct Options {
    // Seconds a press is held at most (0: until the jets stop by themselves).
    float releaseAfter = 0.0f;
    // A press whose jets do not start within this long is tried again.
    float noSprayRetry = 0.3f;
    float phaseTimeout = 30.0f;
  };

  enum class Phase { Rinse, RinsePause, WaitBud, Wipe, Done };

  EarWaxPlayer() : EarWaxPlayer(Options{}) {}
  explicit EarWaxPlayer(Options options);

  void Step(engine::World& world) override;
  bool Done() const override { return _phase == Phase::Done; }
  Phase CurrentPhase() const { return _phase; }
  bool GaveUp() const { return _gaveUp; }

 private:
  bool FindGame(engine::World& world);
  bool JetsRunning() const;
  engine::GameObject* NextWax() const;
  void Enter(engine::World& world, Phase phase);

  Options _options;
  Phase _phase = Phase::Rinse;
  GameView _view;
  PlayerFinger _finger;
  double _phaseStart = 0;
  double _pressedAt = -1;
  bool _sawSpray = false;
  bool _gaveUp = false;
  engine::Weak<engine::GameObject> _lastGoal;
};

}  // namespace clinic::autoplay
