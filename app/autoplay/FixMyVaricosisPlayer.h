#pragma once
// Plays a FixMyVaricosis level as a person would, with one finger: once the
// shaver is in, it brings the shaver below the lowest hair still standing and
// strokes upward through it, until the hairs are gone; then it steers the
// needle onto the lit vein and holds it there while the vein empties, vein
// after vein, until the needle is put away. It sees only the screen: positions
// through the game camera, which hairs still stand (not yet shaved off), how
// full each vein's highlight is.
#include <optional>

#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace clinic::autoplay {

enum class FixMyVaricosisPhase { WaitShaver, Approach, Stroke, WaitNeedle, Drain, Done };

class FixMyVaricosisPlayer : public PhasedPlayer<FixMyVaricosisPhase> {
 public:
  using Phase = FixMyVaricosisPhase;

  struct Options {
    float strokePixels = 12.0f;  // finger travel per frame of an upward stroke
    float strokeReach = 80.0f;   // pixels below a hair a stroke starts and above it it ends
    float edgeMargin = 40.0f;    // a finger this near an edge starts again from the clear spot
    float phaseTimeout = 30.0f;
  };

  FixMyVaricosisPlayer() : FixMyVaricosisPlayer(Options{}) {}
  explicit FixMyVaricosisPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override { Enter(world, Phase::WaitShaver); }

 private:
  engine::GameObject* Shaver() const;
  engine::GameObject* NextHair(engine::World& world, engine::Vector2 shaver) const;
  engine::GameObject* LitVein() const;
  static bool Grown(const engine::GameObject* model);
  // A hair still stands until it shows its shave.
  static bool Standing(const engine::GameObject& hair);
  // Lifts a finger that reached an edge; true while it must wait a frame before pressing again.
  bool KeepFingerOnScreen(engine::World& world);
  void Enter(engine::World& world, Phase phase);

  Options _options;
  engine::Weak<engine::GameObject> _hair;
};

}  // namespace clinic::autoplay
