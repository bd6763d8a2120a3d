#pragma once
// Plays an Earwax level as a person would, with one finger: holds the spray
// on the ear while its jets run and presses again whenever they stop, until
// the cotton bud comes; then drags the bud onto each piece of wax still in the
// ear, until the bud is pulled out. It sees only the screen: positions through
// the game camera, the jets running, what sticks to the bud.
#include <string_view>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Object.h"

namespace clinic::autoplay {

enum class EarWaxPhase { Rinse, RinsePause, WaitBud, Wipe, Done };

class EarWaxPlayer : public PhasedPlayer<EarWaxPhase> {
 public:
  struct Options {
    // Seconds a press is held at most (0: until the jets stop by themselves).
    float releaseAfter = 0.0f;
    // A press whose jets do not start within this long is tried again.
    float noSprayRetry = 0.3f;
    float phaseTimeout = 30.0f;
  };

  using Phase = EarWaxPhase;

  EarWaxPlayer() : EarWaxPlayer(Options{}) {}
  explicit EarWaxPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override { Enter(world, Phase::Rinse); }

 private:
  bool JetsRunning() const;
  engine::GameObject* NextWax() const;

  Options _options;
  double _pressedAt = -1;
  bool _sawSpray = false;
  engine::Weak<engine::GameObject> _lastGoal;
};

}  // namespace clinic::autoplay
