#pragma once
// Plays a NailRepair level as a person would, with one finger: once the
// clipper is at the nail's edge, drags sideways from the lower middle of the
// screen until the clipper has gone (pressing again when the finger nears the
// edge); then steers the drill onto each dirt piece still where it was; then
// steers the polish brush over the spots of the nail that still look bare,
// until the brush leaves. It sees only the screen: positions through the game
// camera and the nail's colours.
#include "app/autoplay/Player.h"
#include "app/autoplay/PlayerFinger.h"
#include "platform/engine/Math.h"

namespace engine {
class World;
}

namespace clinic::autoplay {

class NailRepairPlayer : public Player {
 public:
  struct Options {
    float clipStep = 10.0f;    // pixels to the right each frame
    float edgeMargin = 60.0f;  // how near the screen's edge the finger goes before pressing again
    float phaseTimeout = 30.0f;
  };

  enum class Phase { WaitClipper, Clip, ClipPause, WaitDrill, Drill, WaitBrush, Brush, Done };

  NailRepairPlayer() : NailRepairPlayer(Options{}) {}
  explicit NailRepairPlayer(Options options);

  void Step(engine::World& world) override;
  bool Done() const override { return _phase == Phase::Done; }
  Phase CurrentPhase() const { return _phase; }
  bool GaveUp() const { return _gaveUp; }

 private:
  bool FindGame(engine::World& world);
  void Enter(engine::World& world, Phase phase);

  Options _options;
  Phase _phase = Phase::WaitClipper;
  GameView _view;
  PlayerFinger _finger;
  PiecesInPlace _dirt;
  engine::Color _bare{0, 0, 0, 0};  // how the nail looks before the polish
  double _phaseStart = 0;
  bool _gaveUp = false;
};

}  // namespace clinic::autoplay
