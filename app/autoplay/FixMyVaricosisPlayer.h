#pragma once
// Plays a FixMyVaricosis level as a person would, with one finger: once the
// shaver is in, it brings the shaver below the lowest hair still standing and
// strokes upward through it, until the hairs are gone; then it steers the
// needle onto the lit vein and holds it there while the vein empties, vein
// after vein, until the needle is put away. It sees only the screen: positions
// through the game camera, which hairs still stand, how full each vein's
// highlight is.
#include <optional>

#include "app/autoplay/Player.h"
#include "app/autoplay/PlayerFinger.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace clinic::autoplay {

class FixMyVaricosisPlayer : public Player {
 public:
  struct Options {
    float strokePixels = 12.0f;  // finger travel per frame of an upward stroke
    float strokeReach = 80.0f;   // pixels below a hair a stroke starts and above it it ends
    float edgeMargin = 40.0f;    // a finger this near an edge starts again from the clear spot
    float phaseTimeout = 30.0f;
  };

  enum class Phase { WaitShaver, Approach, Stroke, WaitNeedle, Drain, Done };

  FixMyVaricosisPlayer() : FixMyVaricosisPlayer(Options{}) {}
  explicit FixMyVaricosisPlayer(Options options);

  void Step(engine::World& world) override;
  bool Done() const override { return _phase == Phase::Done; }
  Phase CurrentPhase() const { return _phase; }
  bool GaveUp() const { return _gaveUp; }

 private:
  engine::GameObject* Shaver() const;
  engine::GameObject* NextHair(engine::World& world, engine::Vector2 shaver) const;
  engine::GameObject* LitVein() const;
  static bool Grown(const engine::GameObject* model);
  // Lifts a finger that reached an edge; true while it must wait a frame before pressing again.
  bool KeepFingerOnScreen(engine::World& world);
  void Enter(engine::World& world, Phase phase);

  Options _options;
  Phase _phase = Phase::WaitShaver;
  GameView _view;
  PlayerFinger _finger;
  double _phaseStart = 0;
  bool _gaveUp = false;
  engine::Weak<engine::GameObject> _hair;
};

}  // namespace clinic::autoplay
