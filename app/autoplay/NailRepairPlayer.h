#pragma once
// Plays a NailRepair level as a person would, with one finger: once the
// clipper is at the nail's edge, drags sideways from the lower middle of the
// screen until the clipper has gone (pressing again when the finger nears the
// edge); then steers the drill onto each dirt piece still where it was; then
// steers the polish brush over the spots of the nail that still look bare,
// until the brush leaves. It sees only the screen: positions through the game
// camera and the nail's colours.
#include "app/autoplay/PhasedPlayer.h"
#include "platform/engine/Math.h"

namespace clinic::autoplay {

enum class NailRepairPhase { WaitClipper, Clip, ClipPause, WaitDrill, Drill, WaitBrush, Brush, Done };

class NailRepairPlayer : public PhasedPlayer<NailRepairPhase> {
 public:
  using Phase = NailRepairPhase;

  struct Options {
    float clipStep = 10.0f;    // pixels to the right each frame
    float edgeMargin = 60.0f;  // how near the screen's edge the finger goes before pressing again
    float phaseTimeout = 30.0f;
  };

  NailRepairPlayer() : NailRepairPlayer(Options{}) {}
  explicit NailRepairPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  Options _options;
  PiecesInPlace _dirt;
  engine::Color _bare{0, 0, 0, 0};  // how the nail looks before the polish
};

}  // namespace clinic::autoplay
